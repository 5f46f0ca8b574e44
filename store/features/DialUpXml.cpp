// The dial-up elements "bthdial" and "datacarddial", from the rows of
// DialUpAttrs.def.
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/features/FeatureSecret.h"
#include "store/features/KestaBthHelpers.h"
#include "store/features/KestaDialUpXml.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>

#include <cstring>
#include <string>

namespace {

// Which elements a row is for.
constexpr int kOnBTH = 1, kOnDCARD = 2, kOnANY = kOnBTH | kOnDCARD;

int done(int step)
{
    quorlog(step ? 0 : 6, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

std::string dotted(const uint8_t* address)
{
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, address, text, sizeof text);
    return text;
}

template <int Kind>
int loadDialUp(mxml_node_t* node, stIPC_DialUp_setup* block, const char* element)
{
    quorlog(6, "start ...");
    if (!node)
        return done(1);
    if (!block)
        return done(2);
    mxml_node_t* e = kestamxml_find(node, element);
    if (!e)
        return done(3);
    stIPC_DialUp_setup& b = *block;
    b = stIPC_DialUp_setup();
    int flag = 0;
#define DIALUP_ONOFF(field, attr, elements)                          \
    if constexpr ((kOn##elements & Kind) != 0) {                     \
        kestamxml_load_onoffsel(mxmlElementGetAttr(e, attr), &flag); \
        b.set_##field(flag);                                         \
    }
#define DIALUP_INT(field, attr, elements)      \
    if constexpr ((kOn##elements & Kind) != 0) \
        b.set_##field(kestamxml_load_int(e, attr, 0));
#define DIALUP_BDADDR(field, attr, elements)   \
    if constexpr ((kOn##elements & Kind) != 0) \
        kesta_bth_bdaddr_parse(mxmlElementGetAttr(e, attr), b.field());
#define DIALUP_TEXT(field, attr, elements)                  \
    if constexpr ((kOn##elements & Kind) != 0) {            \
        if (const char* text = mxmlElementGetAttr(e, attr)) \
            b.set_##field(text);                            \
    }
#define DIALUP_SECRET(field, attr, elements)                                                    \
    if constexpr ((kOn##elements & Kind) != 0) {                                                \
        if (const char* text = mxmlElementGetAttr(e, attr))                                     \
            kesta_feature_open_secret(text, [&](const char* plain) { b.set_password(plain); }); \
    }
#define DIALUP_IPV4(field, attr, elements)                  \
    if constexpr ((kOn##elements & Kind) != 0) {            \
        const char* text = mxmlElementGetAttr(e, attr);     \
        uint8_t address[4];                                 \
        if (text && inet_pton(AF_INET, text, address) == 1) \
            b.set_##field(address);                         \
    }
#include "store/features/DialUpAttrs.def"
#undef DIALUP_ONOFF
#undef DIALUP_INT
#undef DIALUP_BDADDR
#undef DIALUP_TEXT
#undef DIALUP_SECRET
#undef DIALUP_IPV4
    return done(0);
}

template <int Kind>
int saveDialUp(mxml_node_t* node, const stIPC_DialUp_setup* block, const char* element)
{
    quorlog(6, "start ...");
    if (!block)
        return done(1);
    if (!node)
        return done(2);
    const stIPC_DialUp_setup& b = *block;
    // Sealed before the element is made, so that a failure writes nothing.
    std::string sealed;
    if (!kesta_feature_seal_secret(b.password(), &sealed)) {
        quorlog(0, "dial-up setup not written: its password cannot be protected");
        return done(21);
    }
    mxml_node_t* e = mxmlNewElement(node, element);
    if (!e)
        return done(11);
#define DIALUP_ONOFF(field, attr, elements)    \
    if constexpr ((kOn##elements & Kind) != 0) \
        kestamxml_set_onoff(e, attr, b.field());
#define DIALUP_INT(field, attr, elements)      \
    if constexpr ((kOn##elements & Kind) != 0) \
        kestamxml_set_int(e, attr, b.field());
#define DIALUP_BDADDR(field, attr, elements)      \
    if constexpr ((kOn##elements & Kind) != 0) {  \
        char text[KESTA_BTH_BDADDR_TEXT_SIZE];    \
        kesta_bth_bdaddr_format(b.field(), text); \
        mxmlElementSetAttr(e, attr, text);        \
    }
#define DIALUP_TEXT(field, attr, elements)     \
    if constexpr ((kOn##elements & Kind) != 0) \
        mxmlElementSetAttr(e, attr, b.field().c_str());
#define DIALUP_SECRET(field, attr, elements)   \
    if constexpr ((kOn##elements & Kind) != 0) \
        mxmlElementSetAttr(e, attr, sealed.c_str());
#define DIALUP_IPV4(field, attr, elements)     \
    if constexpr ((kOn##elements & Kind) != 0) \
        mxmlElementSetAttr(e, attr, dotted(b.field()).c_str());
#include "store/features/DialUpAttrs.def"
#undef DIALUP_ONOFF
#undef DIALUP_INT
#undef DIALUP_BDADDR
#undef DIALUP_TEXT
#undef DIALUP_SECRET
#undef DIALUP_IPV4
    OPENSSL_cleanse(&sealed[0], sealed.size());
    return done(0);
}

}  // namespace

int mxml_load_bthdialup_setting_v1(mxml_node_t* node, stIPC_DialUp_setup* block)
{
    return loadDialUp<kOnBTH>(node, block, "bthdial");
}

int mxml_save_bthdialup_setting_v1(mxml_node_t* node, const stIPC_DialUp_setup* block)
{
    return saveDialUp<kOnBTH>(node, block, "bthdial");
}

int mxml_load_dcarddialup_setting_v1(mxml_node_t* node, stIPC_DialUp_setup* block)
{
    return loadDialUp<kOnDCARD>(node, block, "datacarddial");
}

int mxml_save_dcarddialup_setting_v1(mxml_node_t* node, const stIPC_DialUp_setup* block)
{
    return saveDialUp<kOnDCARD>(node, block, "datacarddial");
}
