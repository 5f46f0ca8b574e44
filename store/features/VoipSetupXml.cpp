// The VoIP setups' elements and their "Default" values, from the rows of
// VoipSetupAttrs.def.
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/StoreSecret.h"
#include "store/features/KestaVoipXml.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Which setups a row is for; ANY is the check and the two clients.
constexpr int kOnCHECK = 1, kOnCLIENT = 2, kOnANY = kOnCHECK | kOnCLIENT, kOnPHONE = 4;

const char* attrPrefix(int kind)
{
    return kind == kOnCHECK ? "check_" : kind == kOnCLIENT ? "client_" : "";
}

// A sealed password of an IP phone, or a plain one of an older file; one
// that does not open reads empty.
template <class Record>
void loadSecret(mxml_node_t* e, const char* attr, Record* s)
{
    const char* text = mxmlElementGetAttr(e, attr);
    if (!text)
        return;
    // Room beyond the field, so that the field's own cut keeps characters whole.
    char plain[1024];
    size_t length = 0;
    qostore_secret_open(text, plain, sizeof plain, &length);
    s->set_password(plain);
    OPENSSL_cleanse(plain, sizeof plain);
}

// The password's protected form into sealed; false when it cannot be made,
// so that it is never written in the clear. An empty password is no secret.
bool sealSecret(std::string plain, std::string* sealed)
{
    sealed->clear();
    if (plain.empty())
        return true;
    std::vector<char> text(qostore_secret_sealed_size(plain.size()));
    const bool ok = qostore_secret_seal(plain.data(), plain.size(), text.data(), text.size()) == 0;
    OPENSSL_cleanse(&plain[0], plain.size());
    if (ok)
        sealed->assign(text.data());
    OPENSSL_cleanse(text.data(), text.size());
    return ok;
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
#define VOIP_SETUP_SECRET(field, attr, setups) \
    if constexpr ((kOn##setups & Kind) != 0)   \
        loadSecret(e, (prefix + attr).c_str(), s);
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
        if (!sealSecret(s->password(), &sealed)) {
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
