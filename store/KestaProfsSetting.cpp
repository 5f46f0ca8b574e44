// The last-used profile names record: defaults and XML form.
#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/StoreNames.h"

#include <cstring>

namespace {

constexpr char kTypeKey[] = "kestaprofs-setting";
constexpr char kLastConfiguration[] = "Last configuration";
constexpr char kDefault[] = "Default";

void loadName(mxml_node_t* e, const char* attr, char (&out)[KESTA_NAME_SIZE])
{
    if (!kestamxml_load_text(e, attr, out, sizeof out))
        std::strcpy(out, kDefault);
}

}  // namespace

int init_kesta_netport_profnames(stKesta_netport_profnames* block)
{
    if (!block)
        return -1;
#define KESTA_PORT_PROFNAME(Attr) std::strcpy(block->Attr, kLastConfiguration);
#include "store/KestaPortProfNames.def"
#undef KESTA_PORT_PROFNAME
    return 0;
}

int init_kesta_profsetting(stKesta_profs_setting* record)
{
    if (!record)
        return -1;
#define KESTA_PROFS_NAME(Field, Attr) std::strcpy(record->Field, kLastConfiguration);
#define KESTA_PROFS_PORT(Field) init_kesta_netport_profnames(&record->Field);
#include "store/KestaProfsSetting.def"
#undef KESTA_PROFS_NAME
#undef KESTA_PROFS_PORT
    return 0;
}

int mxml_load_kesta_netport_profnames(mxml_node_t* element, stKesta_netport_profnames* block)
{
    if (!element || !block)
        return -1;
#define KESTA_PORT_PROFNAME(Attr) loadName(element, #Attr, block->Attr);
#include "store/KestaPortProfNames.def"
#undef KESTA_PORT_PROFNAME
    return 0;
}

int mxml_save_kesta_netport_profnames(mxml_node_t* element, const stKesta_netport_profnames* block)
{
    if (!element || !block)
        return -1;
#define KESTA_PORT_PROFNAME(Attr) mxmlElementSetAttr(element, #Attr, QOSTORE_FIELD(block->Attr).c_str());
#include "store/KestaPortProfNames.def"
#undef KESTA_PORT_PROFNAME
    return 0;
}

int mxml_load_kesta_profsetting(mxml_node_t* node, stKesta_profs_setting* record)
{
    mxml_node_t* e = record ? kestamxml_find(node, kTypeKey) : nullptr;
    if (!e)
        return -1;
#define KESTA_PROFS_NAME(Field, Attr) loadName(e, Attr, record->Field);
#define KESTA_PROFS_PORT(Field)                                  \
    if (mxml_node_t* port = kestamxml_find(e, #Field))           \
        mxml_load_kesta_netport_profnames(port, &record->Field); \
    else                                                         \
        init_kesta_netport_profnames(&record->Field);
#include "store/KestaProfsSetting.def"
#undef KESTA_PROFS_NAME
#undef KESTA_PROFS_PORT
    return 0;
}

int mxml_save_kesta_profsetting(mxml_node_t* data, const stKesta_profs_setting* record)
{
    mxml_node_t* e = record ? kestamxml_new_record(data, kTypeKey, kTypeKey) : nullptr;
    if (!e)
        return -1;
    int ret = 0;
#define KESTA_PROFS_NAME(Field, Attr) mxmlElementSetAttr(e, Attr, QOSTORE_FIELD(record->Field).c_str());
#define KESTA_PROFS_PORT(Field)                                  \
    if (mxml_node_t* port = mxmlNewElement(e, #Field))           \
        mxml_save_kesta_netport_profnames(port, &record->Field); \
    else                                                         \
        ret = -1;
#include "store/KestaProfsSetting.def"
#undef KESTA_PROFS_NAME
#undef KESTA_PROFS_PORT
    return ret;
}
