// The four sample documents of port 0, one for each way a document can be
// stored (raw profile, XML profile, raw result, XML result), each with a
// single text as content. A sample never fails a load: a document without
// its element loads as an empty text.
#pragma once

#include "store/KestaRecords.h"
#include "store/KestaStore_Profile.h"
#include "store/KestaStore_Result.h"

#include <cstdio>

// XML of the sample texts; 0, or -1 for a null node or record or a missing
// (or unmade) element. Texts longer than the field are cut to it.
// Element "sample-setup" with "type", "version" and "setup-text".
int mxml_load_sampleprof_v1(mxml_node_t* node, stKesta_sample_text* record);
int mxml_save_sampleprof_v1(mxml_node_t* data, const stKesta_sample_text* record);
// Element "sample-result" with "result-text".
int mxml_load_sampleresult_v1(mxml_node_t* node, stKesta_sample_text* record);
int mxml_save_sampletresult_v1(mxml_node_t* data, const stKesta_sample_text* record);
// A table of the text's size and the text, in font size size; 0.
int html_dumpresult_samplesetup(const stKesta_sample_text* record, FILE* out, const char* anchor, int size);
int html_dumpresult_sampleresult(const stKesta_sample_text* record, FILE* out, const char* anchor, int size);

// Type 10000, a raw file of the 132-byte record (length little-endian).
class CKestaProfile_BinSample : public CKestaStore_Profile {
public:
    CKestaProfile_BinSample();
    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;
    int getStoreType() override;
    int isMxmlStore() override;
    int isFileStore() override;
    void* getStoreBuffPtr() override;
    int onCleanOBJMembers() override;
    // "BINARY TEXT EXAMPLE".
    int onInitImpl() override;
    // The text ends in its field; the length is the text's.
    int onRegOBJMembers() override;
    int onLoadImpl(FILE* file, const char* name) override;
    int onSaveImpl(FILE* file, const char* name) override;

private:
    stKesta_sample_text m_sample = {};
};

// Type 10001, an XML profile.
class CKestaProfile_XmlSample : public CKestaStore_Profile {
public:
    CKestaProfile_XmlSample();
    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;
    int getStoreType() override;
    void* getStoreBuffPtr() override;
    int onCleanOBJMembers() override;
    // "XML TEXT EXAMPLE".
    int onInitImpl() override;
    int onRegOBJMembers() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;

private:
    stKesta_sample_text m_sample = {};
};

// Type 12000, a raw file of the record as the binary profile.
class CKestaResult_BinSample : public CKestaStore_Result {
public:
    CKestaResult_BinSample();
    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;
    int getStoreType() override;
    int isMxmlStore() override;
    int isFileStore() override;
    void* getStoreBuffPtr() override;
    int onCleanOBJMembers() override;
    int onLoadImpl(FILE* file, const char* name) override;
    int onSaveImpl(FILE* file, const char* name) override;

private:
    stKesta_sample_text m_sample = {};
};

// Type 12001, an XML result whose measurement result is the sample text;
// getStoreBuffPtr gives the result sample.
class CKestaResult_XmlSample : public CKestaStore_Result {
public:
    CKestaResult_XmlSample();
    int getStoreType() override;
    void* getStoreBuffPtr() override;
    int onCleanOBJMembers() override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;

private:
    stKesta_sample_text m_setup = {};
    stKesta_sample_text m_result = {};
};
