// The Bluetooth scan and pair settings: their defaults and stored forms.
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/StoreBase64.h"
#include "store/StoreSecret.h"
#include "store/features/KestaBthXml.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kLinkKeySize = 16;
constexpr int kDefaultPairTimeout = 30;
// The inquiry access code of a general inquiry, 0x9E8B33.
constexpr uint8_t kGeneralInquiryLap[3] = {0x33, 0x8B, 0x9E};

int done(int step)
{
    quorlog(step ? 0 : 6, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

// The link key of the attribute into key; true when it yields 16 bytes:
// sealed, or plain Base64 as older files hold it. The sealed form is told
// apart first, since the Base64 decoder skips the characters outside its
// alphabet and would read the sealed text as bytes.
bool loadLinkKey(const char* text, uint8_t* key)
{
    uint8_t plain[64];
    int got = 0;
    if (qostore_secret_is_sealed(text)) {
        size_t length = 0;
        if (qostore_secret_open(text, reinterpret_cast<char*>(plain), sizeof plain, &length) == 0)
            got = static_cast<int>(length);
    } else {
        got = base64_decode(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)), plain,
                            static_cast<int>(sizeof plain));
    }
    const bool ok = got >= kLinkKeySize;
    if (ok)
        std::memcpy(key, plain, kLinkKeySize);
    OPENSSL_cleanse(plain, sizeof plain);
    return ok;
}

// The sealed link key; false when it cannot be sealed.
bool sealLinkKey(const uint8_t* key, std::vector<char>* sealed)
{
    sealed->assign(qostore_secret_sealed_size(kLinkKeySize), '\0');
    return qostore_secret_seal(reinterpret_cast<const char*>(key), kLinkKeySize, sealed->data(), sealed->size()) == 0;
}

}  // namespace

int kestainit_bthscan_setting(stIPC_bthscan_setting* setting)
{
    if (!setting)
        return -1;
    *setting = stIPC_bthscan_setting();
    setting->set_req_time(5);
    setting->set_max_results(10);
    setting->set_lap(kGeneralInquiryLap);
    setting->set_scan_flag(1);
    return 0;
}

int kestainit_bthpair_setting(stIPC_bthpair_setting* setting)
{
    if (!setting)
        return -1;
    *setting = stIPC_bthpair_setting();
    setting->set_pair_timeout(kDefaultPairTimeout);
    setting->set_pair_authflag(1);
    setting->set_pair_masterflag(1);
    setting->set_reserved0(-1);
    return 0;
}

int mxml_load_bthscan_setting_v1(mxml_node_t*, stIPC_bthscan_setting*)
{
    return 0;
}

int mxml_save_bthscan_setting_v1(mxml_node_t*, const stIPC_bthscan_setting*)
{
    return 0;
}

int mxml_load_bthpair_setting_v1(mxml_node_t* node, stIPC_bthpair_setting* setting)
{
    quorlog(6, "start ...");
    if (!node)
        return done(1);
    if (!setting)
        return done(2);
    mxml_node_t* e = kestamxml_find(node, "bthpair");
    if (!e)
        return done(3);
    stIPC_bthpair_setting& s = *setting;
    s = stIPC_bthpair_setting();
    s.set_pair_timeout(kestamxml_load_int(e, "pair_timeout", kDefaultPairTimeout));
    if (const char* text = mxmlElementGetAttr(e, "pair_bdaddr")) {
        unsigned g[6];
        if (std::sscanf(text, "%X:%X:%X:%X:%X:%X", &g[0], &g[1], &g[2], &g[3], &g[4], &g[5]) != 6) {
            s = stIPC_bthpair_setting();
            return done(13);
        }
        for (int i = 0; i < 6; ++i)
            s.pair_bdaddr()[i] = static_cast<uint8_t>(g[i] & 0xFF);
    }
    if (const char* text = mxmlElementGetAttr(e, "pair_linkkey"))
        s.set_with_key(loadLinkKey(text, s.pair_linkkey()) ? 1 : 0);
    int flag = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "pair_authflag"), &flag);
    s.set_pair_authflag(flag);
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "pair_masterflag"), &flag);
    s.set_pair_masterflag(flag);
    s.set_reserved0(-1);
    return done(0);
}

int mxml_save_bthpair_setting_v1(mxml_node_t* node, const stIPC_bthpair_setting* setting)
{
    quorlog(6, "start ...");
    if (!setting)
        return done(1);
    if (!node)
        return done(2);
    const stIPC_bthpair_setting& s = *setting;
    // Sealed before the element is made, so that a failure writes nothing.
    std::vector<char> sealed;
    if (s.with_key() && !sealLinkKey(s.pair_linkkey(), &sealed)) {
        quorlog(0, "pair setting not written: its link key cannot be protected");
        return done(21);
    }
    mxml_node_t* e = mxmlNewElement(node, "bthpair");
    if (!e)
        return done(11);
    char text[32];
    std::snprintf(text, sizeof text, "%d", s.pair_timeout());
    mxmlElementSetAttr(e, "pair_timeout", text);
    const uint8_t* a = s.pair_bdaddr();
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    mxmlElementSetAttr(e, "pair_bdaddr", text);
    if (s.with_key())
        mxmlElementSetAttr(e, "pair_linkkey", sealed.data());
    kestamxml_set_onoff(e, "pair_authflag", s.pair_authflag());
    kestamxml_set_onoff(e, "pair_masterflag", s.pair_masterflag());
    OPENSSL_cleanse(sealed.data(), sealed.size());
    return done(0);
}
