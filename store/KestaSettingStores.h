// The four stored documents of the platform's own settings, each a profile
// of port 0 with one record as its content (KestaRecords.h) and the XML form
// of KestaSettingXml.h. The pages edit the record in place through
// getStoreBuffPtr.
//
// Load steps (at the STORELOAD_DBGLEVEL level): 1 no record, 5 no data
// element, 6 no type, 7 no version, 11 the record's element missing. Save
// steps (STORESAVE_DBGLEVEL): 1 no record, 2 no data element, 11 an element
// not made.
#pragma once

#include "store/KestaRecords.h"
#include "store/KestaStore_Profile.h"

// A setting profile: its store type and the record's functions.
template <class Record>
class TKestaSettingProfile : public CKestaStore_Profile {
public:
    struct SForm {
        int type;
        int (*init)(Record*);
        int (*load)(mxml_node_t* data, Record*);
        int (*save)(mxml_node_t* data, const Record*);
    };
    explicit TKestaSettingProfile(const SForm& form) : CKestaStore_Profile(0), m_form(form) {}

    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;

    int getStoreType() override;
    void* getStoreBuffPtr() override;
    int onCleanOBJMembers() override;
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;

protected:
    Record m_record = {};
    Record* m_pRecord = &m_record;

private:
    SForm m_form;
};

// Type 10010: the names of the profiles last used. Its load refuses a
// document of another type: steps 1 no data element, 2 no type, 3 no
// version, 11 another type, 21 the element missing.
class CKestaProfile_KestaProfs : public TKestaSettingProfile<stKesta_profs_setting> {
public:
    CKestaProfile_KestaProfs();
    using CStoreOBJ_base::onLoadImpl;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
};

// Type 10030: the unit-wide settings. Its record is its own until the
// owner binds it to the block the unit's programs share.
class CKestaProfile_Global : public TKestaSettingProfile<stKesta_global_setting> {
public:
    CKestaProfile_Global();
    // The record to use from now on; null goes back to the object's own.
    void bindRecord(stKesta_global_setting* block);

    using CStoreOBJ_base::onLoadImpl;
    // The defaults, then the state word 0x01010101.
    int onInitImpl() override;
    // The stored values, then the state word 0x02020202.
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Puts values the unit cannot use right: the compression level, the
    // maximum of saved captures and the clock sources the chassis has.
    int onRegOBJMembers() override;
    // Whether the chassis has a GPS receiver and an atomic clock; both 1 (so
    // nothing is repaired) until the platform tells. 0.
    virtual int onQueryChassisClocks(int* withGps, int* withAtomic);
};

// Type 10031: the remote-access servers, users and passwords. The file is
// private to its owner (mode 0600).
class CKestaProfile_RemoteAccessSetting : public TKestaSettingProfile<stKesta_remoteaccess_setting> {
public:
    CKestaProfile_RemoteAccessSetting();
    int getStoreFileMode() override;
    // Server switches 0 or 1; every user switch on.
    int onRegOBJMembers() override;
};

// Type 10032: the job record advanced saving attaches to results, as
// attributes of the data element itself.
class CKestaProfile_AdvSaveSetting : public TKestaSettingProfile<stKesta_Result_ADVInfo> {
public:
    CKestaProfile_AdvSaveSetting();
};
