// The advanced-save record: defaults and XML form, also the result base's
// "kesta_advinfo" element.
#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/StoreNames.h"

#include <cstring>

int init_kesta_advsavesetting(stKesta_Result_ADVInfo* record)
{
    // Every text starts empty.
    return record ? 0 : -1;
}

int mxml_load_kestaadvsavesetting(mxml_node_t* element, stKesta_Result_ADVInfo* record)
{
    if (!record)
        return -1;
    std::memset(record, 0, sizeof *record);
#define KESTA_ADV_FIELD(Attr, Size, Label, Row) kestamxml_load_text(element, #Attr, record->Attr, Size);
#include "store/KestaAdvInfo.def"
#undef KESTA_ADV_FIELD
    return 0;
}

int mxml_save_kestaadvsavesetting(mxml_node_t* element, const stKesta_Result_ADVInfo* record)
{
    if (!element || !record)
        return -1;
#define KESTA_ADV_FIELD(Attr, Size, Label, Row) mxmlElementSetAttr(element, #Attr, QOSTORE_FIELD(record->Attr).c_str());
#include "store/KestaAdvInfo.def"
#undef KESTA_ADV_FIELD
    return 0;
}
