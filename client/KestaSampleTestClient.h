// The root client's sample test clients (port 0): each holds a sample
// profile and result pair of its own, the binary or the XML one, and takes
// no reports.
#pragma once

#include "client/KestaClientOBJ_base.h"

class CKestaSampleTestClient : public CKestaClientOBJ_base {
public:
    CKestaSampleTestClient() : CKestaClientOBJ_base(0) {}
};

class CKestaBinSampleTestClient : public CKestaSampleTestClient {
public:
    // CKestaProfile_BinSample and CKestaResult_BinSample.
    int onInitOBJ(const void* init) override;
};

class CKestaXmlSampleTestClient : public CKestaSampleTestClient {
public:
    // CKestaProfile_XmlSample and CKestaResult_XmlSample.
    int onInitOBJ(const void* init) override;
};
