// The VoIP records: the setups of the check, the client, the Hadrel partner
// client and the IP phone, and their results with a copy of the setup a
// test ran with; the server result is filled but never stored. The VoIP
// sub-client of a network port owns one of each, on any port of 1 or more,
// and copies the reports 20300 to 20303 whole into the results' records.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaResult_IpTools.h"

// Sizes of the reports the results take.
constexpr int KESTA_VOIP_RESULT_SIZE = stIPC_VOIP_Result::kSize;
constexpr int KESTA_VOIP_IPPHONE_RESULT_SIZE = stIPC_VOIP_PhoneResult::kSize;

class CKestaProfile_IpVoipCheck : public CKestaFeatureStore<CKestaStore_Profile, 10300, stIPC_VOIP_Setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};
class CKestaProfile_IpVoipClient : public CKestaFeatureStore<CKestaStore_Profile, 10301, stIPC_VOIP_Setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};
class CKestaProfile_IpVoipIPPhone : public CKestaFeatureStore<CKestaStore_Profile, 10302, stIPC_VOIP_PhoneSetup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};
class CKestaProfile_IpVoipHadrel : public CKestaFeatureStore<CKestaStore_Profile, 10303, stIPC_VOIP_Setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};

// getStoreBuffPtr is the result record, not the setup copy.
class CKestaResult_IpVoIP_Check
    : public CKestaFeatureResult<CKestaResult_IpTools, 12300, stIPC_VOIP_Setup, stIPC_VOIP_Result> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
};
class CKestaResult_IpVoIP_Client
    : public CKestaFeatureResult<CKestaResult_IpTools, 12301, stIPC_VOIP_Setup, stIPC_VOIP_Result> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
};
class CKestaResult_IpVoIP_Server : public CKestaFeatureStore<CKestaResult_IpTools, 12302, stIPC_VOIP_Result> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};
class CKestaResult_IpVoIP_IPPhone
    : public CKestaFeatureResult<CKestaResult_IpTools, 12303, stIPC_VOIP_PhoneSetup, stIPC_VOIP_PhoneResult> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
};
class CKestaResult_IpVoIP_Hadrel
    : public CKestaFeatureResult<CKestaResult_IpTools, 12304, stIPC_VOIP_Setup, stIPC_VOIP_Result> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
};
