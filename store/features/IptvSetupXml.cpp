// The IPTV analysis setup's element and a new profile's values, from the
// rows of IptvSetupAttrs.def; the probe's forms, which hold nothing.
#include "store/KestaMxml.h"
#include "store/features/KestaIptvXml.h"

#include <cstdio>

void kestainit_iptvanalys_setup(stIPTV_analys_setup* setup)
{
    if (!setup)
        return;
    *setup = stIPTV_analys_setup();
#define IPTV_SETUP_INT(field, value) setup->set_##field(value);
#define IPTV_SETUP_TEXT(field, value) setup->set_##field(value);
#include "store/features/IptvSetupAttrs.def"
#undef IPTV_SETUP_INT
#undef IPTV_SETUP_TEXT
}

int mxml_save_iptvanalys_setup_v1(mxml_node_t* parent, const stIPTV_analys_setup* setup)
{
    mxml_node_t* e = parent && setup ? mxmlNewElement(parent, "iptvsetup") : nullptr;
    if (!e)
        return -1;
#define IPTV_SETUP_INT(field, value)                            \
    {                                                           \
        char text[16];                                          \
        std::snprintf(text, sizeof text, "%d", setup->field()); \
        mxmlElementSetAttr(e, #field, text);                    \
    }
#define IPTV_SETUP_TEXT(field, value) mxmlElementSetAttr(e, #field, setup->field().c_str());
#include "store/features/IptvSetupAttrs.def"
#undef IPTV_SETUP_INT
#undef IPTV_SETUP_TEXT
    return 0;
}

int mxml_load_iptvanalys_setup_v1(mxml_node_t* top, stIPTV_analys_setup* setup)
{
    mxml_node_t* e = top && setup ? kestamxml_find(top, "iptvsetup") : nullptr;
    if (!e)
        return -1;
    *setup = stIPTV_analys_setup();
#define IPTV_SETUP_INT(field, value) setup->set_##field(kestamxml_load_int(e, #field, value));
#define IPTV_SETUP_TEXT(field, value)                     \
    {                                                     \
        const char* text = mxmlElementGetAttr(e, #field); \
        setup->set_##field(text ? text : value);          \
    }
#include "store/features/IptvSetupAttrs.def"
#undef IPTV_SETUP_INT
#undef IPTV_SETUP_TEXT
    return 0;
}

int mxml_save_iptvprobe_setup_v1(mxml_node_t*, const stIPC_IPTV_probe*)
{
    return 0;
}

int mxml_load_iptvprobe_setup_v1(mxml_node_t*, stIPC_IPTV_probe*)
{
    return 0;
}

int mxml_save_iptvprobe_result_v1(mxml_node_t*, const stIPC_IPTV_probe*)
{
    return 0;
}

int mxml_load_iptvprobe_result_v1(mxml_node_t*, stIPC_IPTV_probe*)
{
    return 0;
}
