// The Bluetooth records of port 1004: the scan and pair settings (payloads of
// the scan and pair commands), the dial-up profile over a paired phone, and
// the service records of a paired device. The Bluetooth client owns the two
// settings; each profile sets its port itself.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaFeatureStore.h"

class CKestaProfile_BTH_Scan : public CKestaFeatureStore<CKestaStore_Profile, 10500, stIPC_bthscan_setting> {
public:
    CKestaProfile_BTH_Scan() : CKestaFeatureStore(1004) {}
};
class CKestaProfile_BTH_Pair : public CKestaFeatureStore<CKestaStore_Profile, 10501, stIPC_bthpair_setting> {
public:
    CKestaProfile_BTH_Pair() : CKestaFeatureStore(1004) {}
};

class CKestaProfile_DialUp_BTH : public CKestaDialUpStore<1004> {};
