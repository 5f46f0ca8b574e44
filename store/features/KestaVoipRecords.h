// The VoIP records: the setups of the check, the client, the Hadrel partner
// client and the IP phone, and their results with a copy of the setup a
// test ran with; the server result is filled but never stored. The VoIP
// sub-client of a network port owns one of each, on any port of 1 or more,
// and copies the reports 20300 to 20303 whole into the results' records.
// A setup is stored as one element under the root "data", whose "type" the
// profile sets to a text of its own; a result stores its network context,
// its setup copy and its values (KestaVoipXml.h). The IP phone's documents
// hold its SIP password, sealed, and are private to their owner.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaResult_IpTools.h"

// Sizes of the reports the results take.
constexpr int KESTA_VOIP_RESULT_SIZE = stIPC_VOIP_Result::kSize;
constexpr int KESTA_VOIP_IPPHONE_RESULT_SIZE = stIPC_VOIP_PhoneResult::kSize;

// The four forms of the VoIP setups and their results.
enum EKestaVoipMode {
    KESTA_VOIP_CHECK,
    KESTA_VOIP_CLIENT,
    KESTA_VOIP_HADREL,
    KESTA_VOIP_IPPHONE,
};

template <int Type, class Record, int Mode>
class CKestaVoipProfile : public CKestaFeatureStore<CKestaStore_Profile, Type, Record> {
public:
    using CKestaFeatureStore<CKestaStore_Profile, Type, Record>::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int getStoreFileMode() override;
    int onRegOBJMembers() override { return 0; }
    // The "Default" profile's values; 0.
    int onInitImpl() override;
    // -1, the record unchanged, for a document of another type or version
    // than "1.0", or without the record's element.
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1 when the element cannot be written.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

class CKestaProfile_IpVoipCheck : public CKestaVoipProfile<10300, stIPC_VOIP_Setup, KESTA_VOIP_CHECK> {
public:
    using CKestaVoipProfile::CKestaVoipProfile;
};
class CKestaProfile_IpVoipClient : public CKestaVoipProfile<10301, stIPC_VOIP_Setup, KESTA_VOIP_CLIENT> {
public:
    using CKestaVoipProfile::CKestaVoipProfile;
};
class CKestaProfile_IpVoipIPPhone : public CKestaVoipProfile<10302, stIPC_VOIP_PhoneSetup, KESTA_VOIP_IPPHONE> {
public:
    using CKestaVoipProfile::CKestaVoipProfile;
};
class CKestaProfile_IpVoipHadrel : public CKestaVoipProfile<10303, stIPC_VOIP_Setup, KESTA_VOIP_HADREL> {
public:
    using CKestaVoipProfile::CKestaVoipProfile;
    // The setup section under "VoIP Hadrel Client Measurement Setup".
    int onDumpImpl_body(FILE* out, const char* anchor) override;
};

// getStoreBuffPtr is the result record, not the setup copy.
template <int Type, class Setup, class Record, int Mode>
class CKestaVoipResult : public CKestaFeatureResult<CKestaResult_IpTools, Type, Setup, Record> {
public:
    using CKestaFeatureResult<CKestaResult_IpTools, Type, Setup, Record>::CKestaFeatureResult;

    int isMxmlStore() override { return 1; }
    int getStoreFileMode() override;
    // A whole setup record copied in; null changes nothing. 0.
    int setResult_meassetup(const void* setup) override;
    // 0 whatever the document holds, so that older files load.
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    // -1 when the element cannot be written.
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;
};

class CKestaResult_IpVoIP_Check
    : public CKestaVoipResult<12300, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_CHECK> {
public:
    using CKestaVoipResult::CKestaVoipResult;
};
class CKestaResult_IpVoIP_Client
    : public CKestaVoipResult<12301, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_CLIENT> {
public:
    using CKestaVoipResult::CKestaVoipResult;
};
class CKestaResult_IpVoIP_IPPhone
    : public CKestaVoipResult<12303, stIPC_VOIP_PhoneSetup, stIPC_VOIP_PhoneResult, KESTA_VOIP_IPPHONE> {
public:
    using CKestaVoipResult::CKestaVoipResult;
};
class CKestaResult_IpVoIP_Hadrel
    : public CKestaVoipResult<12304, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_HADREL> {
public:
    using CKestaVoipResult::CKestaVoipResult;
};

// Only the parts of its bases are stored and shown.
class CKestaResult_IpVoIP_Server : public CKestaFeatureStore<CKestaResult_IpTools, 12302, stIPC_VOIP_Result> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int getDocIndexTitle(char* out) override;
};
