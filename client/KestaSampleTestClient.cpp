#include "client/KestaSampleTestClient.h"

#include "store/KestaSampleStores.h"

int CKestaBinSampleTestClient::onInitOBJ(const void* init)
{
    CKestaSampleTestClient::onInitOBJ(init);
    if (!m_pProfileOBJ)
        m_pProfileOBJ = new CKestaProfile_BinSample();
    if (!m_pResultOBJ)
        m_pResultOBJ = new CKestaResult_BinSample();
    return 0;
}

int CKestaXmlSampleTestClient::onInitOBJ(const void* init)
{
    CKestaSampleTestClient::onInitOBJ(init);
    if (!m_pProfileOBJ)
        m_pProfileOBJ = new CKestaProfile_XmlSample();
    if (!m_pResultOBJ)
        m_pResultOBJ = new CKestaResult_XmlSample();
    return 0;
}
