#include "store/iptools/KestaResult_IpHttpGet.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;

}  // namespace

int CKestaResult_IpHttpGet::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_IpHttpGet::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_HTTPGET_setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads.
int CKestaResult_IpHttpGet::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_httpgetsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpHttpGet::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_httpgetresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpHttpGet::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_save_httpgetsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpHttpGet::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_httpgetresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpHttpGet::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLHTTPResult);
    return 0;
}

int CKestaResult_IpHttpGet::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLHTTPResultIndex);
    return 0;
}

int CKestaResult_IpHttpGet::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLHTTPSetupIndex);
    return 0;
}

int CKestaResult_IpHttpGet::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLHTTPResultIndex);
    return 0;
}

int CKestaResult_IpHttpGet::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLHTTPSetup);
    html_dumpsetup_httpget(&m_setup, out, "", kFontSize);
    return 0;
}

int CKestaResult_IpHttpGet::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLHTTPResult);
    html_dumpresult_httpget(&m_result, out, "", kFontSize);
    return 0;
}

CKestaResult_NetStat* CKestaResult_IpHttpGet_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
