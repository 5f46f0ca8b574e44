// The remote-access record: defaults and XML form. No password is logged.
#include "store/KestaFactoryPasswords.h"
#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/StoreNames.h"

#include <cstring>

namespace {

constexpr char kTypeKey[] = "kestara-setting";

}  // namespace

int init_kesta_remoteaccess_setting(stKesta_remoteaccess_setting* record)
{
    if (!record)
        return -1;
#define KESTA_RA_FLAG(Field) record->Field = 1;
#define KESTA_RA_PASSWD(Field, User) kesta_factory_password(User, record->Field);
#include "store/KestaRemoteAccess.def"
#undef KESTA_RA_FLAG
#undef KESTA_RA_PASSWD
    return 0;
}

int mxml_load_remoteaccess_setting(mxml_node_t* node, stKesta_remoteaccess_setting* record)
{
    mxml_node_t* e = record ? kestamxml_find(node, kTypeKey) : nullptr;
    if (!e)
        return -1;
        // A switch is on unless the file says "off".
#define KESTA_RA_FLAG(Field)                                       \
    {                                                              \
        const char* text = mxmlElementGetAttr(e, #Field);          \
        record->Field = text && !std::strcmp(text, "off") ? 0 : 1; \
    }
#define KESTA_RA_PASSWD(Field, User)                                          \
    if (!kestamxml_load_text(e, #Field, record->Field, sizeof record->Field)) \
        kesta_factory_password(User, record->Field);
#include "store/KestaRemoteAccess.def"
#undef KESTA_RA_FLAG
#undef KESTA_RA_PASSWD
    return 0;
}

int mxml_save_remoteaccess_setting(mxml_node_t* data, const stKesta_remoteaccess_setting* record)
{
    mxml_node_t* e = record ? kestamxml_new_record(data, kTypeKey, kTypeKey) : nullptr;
    if (!e)
        return -1;
#define KESTA_RA_FLAG(Field) kestamxml_set_onoff(e, #Field, record->Field);
#define KESTA_RA_PASSWD(Field, User) mxmlElementSetAttr(e, #Field, QOSTORE_FIELD(record->Field).c_str());
#include "store/KestaRemoteAccess.def"
#undef KESTA_RA_FLAG
#undef KESTA_RA_PASSWD
    return 0;
}
