// The global settings as the root client keeps them: the record is the
// block the unit's programs share when the frame attached it
// (CKestaClient::g_buffGlobalSetting at construction), so that every program
// sees one copy; else the object's own.
#pragma once

#include "store/KestaSettingStores.h"

class CKestaProfile_Global_kestaclient : public CKestaProfile_Global {
public:
    explicit CKestaProfile_Global_kestaclient(stKesta_global_setting* shared);

    stKesta_global_setting* getSharedBlock() const { return m_pShared; }

private:
    stKesta_global_setting* m_pShared;
};
