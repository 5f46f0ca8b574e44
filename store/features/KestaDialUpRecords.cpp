#include "store/features/KestaDialUpRecords.h"

#include "store/features/KestaDialUpXml.h"
#include "store/features/KestaProfileForm.h"

#define PROFILE_FORM_bluetooth(Class, Record, XmlType, stem)
#define PROFILE_FORM_dialup(Class, Record, XmlType, stem) KESTA_PROFILE_FORM_OVERRIDES(Class, Record, XmlType, stem)
#define PROFILE_FORM(Class, Record, family, XmlType, stem) PROFILE_FORM_##family(Class, Record, XmlType, stem)
#include "store/features/ProfileForms.def"
#undef PROFILE_FORM
#undef PROFILE_FORM_dialup
#undef PROFILE_FORM_bluetooth

// Unlike the Bluetooth twin, the custom-provider flag is left as it is.
int CKestaProfile_DialUp_Dcard::onRegOBJMembers()
{
    CKestaDialUpStore::onRegOBJMembers();
    kesta_dialup_fill_dns(getPtr_DialUp());
    return 0;
}
