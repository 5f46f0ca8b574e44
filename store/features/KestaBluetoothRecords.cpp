#include "store/features/KestaBluetoothRecords.h"

#include "store/features/KestaBthXml.h"
#include "store/features/KestaDialUpXml.h"
#include "store/features/KestaProfileForm.h"

#define PROFILE_FORM_bluetooth(Class, Record, XmlType, stem) KESTA_PROFILE_FORM_OVERRIDES(Class, Record, XmlType, stem)
#define PROFILE_FORM_dialup(Class, Record, XmlType, stem)
#define PROFILE_FORM(Class, Record, family, XmlType, stem) PROFILE_FORM_##family(Class, Record, XmlType, stem)
#include "store/features/ProfileForms.def"
#undef PROFILE_FORM
#undef PROFILE_FORM_dialup
#undef PROFILE_FORM_bluetooth

// The link key is a secret.
int CKestaProfile_BTH_Pair::getStoreFileMode()
{
    return m_record.with_key() ? 0600 : 0666;
}

int CKestaProfile_DialUp_BTH::onRegOBJMembers()
{
    CKestaDialUpStore::onRegOBJMembers();
    stIPC_DialUp_setup& b = *getPtr_DialUp();
    if (b.provider().empty())
        b.set_provider_custom(1);
    kesta_dialup_fill_dns(&b);
    return 0;
}
