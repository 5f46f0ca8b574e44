// The Bluetooth records of port 1004: the scan and pair settings (payloads of
// the scan and pair commands), the dial-up profile over a paired phone, and
// the service records of a paired device. The Bluetooth client owns the two
// settings; each profile sets its port itself. A profile is stored as one
// element under the root "data", whose "type" it sets to a text of its own
// (KestaBthXml.h, KestaDialUpXml.h); the scan setting stores nothing. A
// pair setting holding a link key, and every dial-up profile, are private
// to their owner.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaFeatureStore.h"

// The overrides of the two settings: a document of another type or version
// than "1.0", or without the record's element, fails the load with the
// record unchanged; a save fails when the element cannot be written.
class CKestaProfile_BTH_Scan : public CKestaFeatureStore<CKestaStore_Profile, 10500, stIPC_bthscan_setting> {
public:
    CKestaProfile_BTH_Scan() : CKestaFeatureStore(1004) {}

    int isMxmlStore() override { return 1; }
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

class CKestaProfile_BTH_Pair : public CKestaFeatureStore<CKestaStore_Profile, 10501, stIPC_bthpair_setting> {
public:
    CKestaProfile_BTH_Pair() : CKestaFeatureStore(1004) {}

    int isMxmlStore() override { return 1; }
    // 0600 while the record holds a link key.
    int getStoreFileMode() override;
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

class CKestaProfile_DialUp_BTH : public CKestaDialUpStore<1004> {
public:
    int onInitImpl() override;
    // No provider name sets the custom-provider flag; a DNS server left 0
    // becomes its default; 0.
    int onRegOBJMembers() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};
