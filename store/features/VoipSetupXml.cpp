// The VoIP setups' elements and their "Default" values, from the rows of
// VoipSetupAttrs.def.
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/features/FeatureSecret.h"
#include "store/features/KestaVoipXml.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <string>

namespace {

// Which setups a row is for; ANY is the check and the two clients.
constexpr int kOnCHECK = 1, kOnCLIENT = 2, kOnANY = kOnCHECK | kOnCLIENT, kOnPHONE = 4;

const char* attrPrefix(int kind)
{
    return kind == kOnCHECK ? "check_" : kind == kOnCLIENT ? "client_" : "";
}

template <int Kind, class Record>
void initSetup(Record* s)
{
    *s = Record();
#define VOIP_SETUP_INT(field, attr, setups, init, reading) \
    if constexpr ((kOn##setups & Kind) != 0)               \
        s->set_##field(init);
#define VOIP_SETUP_TEXT(field, attr, setups, init, reading) \
    if constexpr ((kOn##setups & Kind) != 0)                \
        s->set_##field(init);
#define VOIP_SETUP_SECRET(field, attr, setups)
#include "store/features/VoipSetupAttrs.def"
#undef VOIP_SETUP_INT
#undef VOIP_SETUP_TEXT
#undef VOIP_SETUP_SECRET
}

template <int Kind, class Record>
int loadSetup(mxml_node_t* node, Record* s, const char* element)
{
    mxml_node_t* e = node && s ? kestamxml_find(node, element) : nullptr;
    if (!e)
        return -1;
    *s = Record();
    const std::string prefix = attrPrefix(Kind);
#define VOIP_SETUP_INT(field, attr, setups, init, reading) \
    if constexpr ((kOn##setups & Kind) != 0)               \
        s->set_##field(kestamxml_load_int(e, (prefix + attr).c_str(), reading));
#define VOIP_SETUP_TEXT(field, attr, setups, init, reading)                \
    if constexpr ((kOn##setups & Kind) != 0) {                             \
        const char* text = mxmlElementGetAttr(e, (prefix + attr).c_str()); \
        s->set_##field(text ? text : reading);                             \
    }
#define VOIP_SETUP_SECRET(field, attr, setups)                                 \
    if constexpr ((kOn##setups & Kind) != 0)                                   \
        if (const char* text = mxmlElementGetAttr(e, (prefix + attr).c_str())) \
            kesta_feature_open_secret(text, [s](const char* plain) { s->set_password(plain); });
#include "store/features/VoipSetupAttrs.def"
#undef VOIP_SETUP_INT
#undef VOIP_SETUP_TEXT
#undef VOIP_SETUP_SECRET
    return 0;
}

template <int Kind, class Record>
int saveSetup(mxml_node_t* node, const Record* s, const char* element)
{
    if (!node || !s)
        return -1;
    // Sealed before the element is made, so that a failure writes nothing.
    std::string sealed;
    if constexpr (Kind == kOnPHONE) {
        if (!kesta_feature_seal_secret(s->password(), &sealed)) {
            quorlog(0, "IP phone setup not written: its password cannot be protected");
            return -1;
        }
    }
    mxml_node_t* e = mxmlNewElement(node, element);
    if (!e)
        return -1;
    const std::string prefix = attrPrefix(Kind);
#define VOIP_SETUP_INT(field, attr, setups, init, reading) \
    if constexpr ((kOn##setups & Kind) != 0)               \
        kestamxml_set_int(e, (prefix + attr).c_str(), s->field());
#define VOIP_SETUP_TEXT(field, attr, setups, init, reading) \
    if constexpr ((kOn##setups & Kind) != 0)                \
        mxmlElementSetAttr(e, (prefix + attr).c_str(), s->field().c_str());
#define VOIP_SETUP_SECRET(field, attr, setups) \
    if constexpr ((kOn##setups & Kind) != 0)   \
        mxmlElementSetAttr(e, (prefix + attr).c_str(), sealed.c_str());
#include "store/features/VoipSetupAttrs.def"
#undef VOIP_SETUP_INT
#undef VOIP_SETUP_TEXT
#undef VOIP_SETUP_SECRET
    OPENSSL_cleanse(&sealed[0], sealed.size());
    return 0;
}

}  // namespace

std::string kesta_voip_default_e164()
{
    const char* set = std::getenv(KESTA_VOIP_DEFAULT_E164_ENV);
    return set ? set : "000000000000";
}

void kestainit_voip_check_setup(stIPC_VOIP_Setup* setup)
{
    if (setup)
        initSetup<kOnCHECK>(setup);
}

void kestainit_voip_client_setup(stIPC_VOIP_Setup* setup)
{
    if (setup)
        initSetup<kOnCLIENT>(setup);
}

void kestainit_voip_ipphone_setup(stIPC_VOIP_PhoneSetup* setup)
{
    if (setup)
        initSetup<kOnPHONE>(setup);
}

int mxml_load_voip_check_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup)
{
    return loadSetup<kOnCHECK>(node, setup, "voip-check-setup");
}

int mxml_save_voip_check_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup)
{
    return saveSetup<kOnCHECK>(node, setup, "voip-check-setup");
}

int mxml_load_voip_client_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup)
{
    return loadSetup<kOnCLIENT>(node, setup, "voip-client-setup");
}

int mxml_save_voip_client_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup)
{
    return saveSetup<kOnCLIENT>(node, setup, "voip-client-setup");
}

// The partner client has the client's attributes in an element of its own.
int mxml_load_voip_hadrel_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup)
{
    return loadSetup<kOnCLIENT>(node, setup, "voip-hadrel-setup");
}

int mxml_save_voip_hadrel_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup)
{
    return saveSetup<kOnCLIENT>(node, setup, "voip-hadrel-setup");
}

int mxml_load_voip_ipphone_setup_v1(mxml_node_t* node, stIPC_VOIP_PhoneSetup* setup)
{
    return loadSetup<kOnPHONE>(node, setup, "voip-ipphone-setup");
}

int mxml_save_voip_ipphone_setup_v1(mxml_node_t* node, const stIPC_VOIP_PhoneSetup* setup)
{
    return saveSetup<kOnPHONE>(node, setup, "voip-ipphone-setup");
}
