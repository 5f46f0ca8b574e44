// The root client's sample test clients (port 0): each holds a sample
// profile and result pair of its own, the binary or the XML one, and takes
// no reports.
#pragma once

#include "client/KestaClientOBJ_base.h"
#include "store/KestaSampleStores.h"

class CKestaSampleTestClient : public CKestaClientOBJ_base {
public:
    CKestaSampleTestClient() : CKestaClientOBJ_base(0) {}
};

template <class Profile, class Result>
class CKestaSampleTestClientOf : public CKestaSampleTestClient {
public:
    int onInitOBJ(const void* init) override
    {
        CKestaSampleTestClient::onInitOBJ(init);
        if (!m_pProfileOBJ)
            m_pProfileOBJ = new Profile();
        if (!m_pResultOBJ)
            m_pResultOBJ = new Result();
        return 0;
    }
};

class CKestaBinSampleTestClient : public CKestaSampleTestClientOf<CKestaProfile_BinSample, CKestaResult_BinSample> {};

class CKestaXmlSampleTestClient : public CKestaSampleTestClientOf<CKestaProfile_XmlSample, CKestaResult_XmlSample> {};
