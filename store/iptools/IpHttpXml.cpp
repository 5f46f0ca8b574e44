#include "store/iptools/IpHttpXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpTime.h"
#include "store/iptools/IpSecretAttr.h"
#include "store/iptools/IpStepWords.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>

#include <cstdint>
#include <string>

namespace {

constexpr char kTestTime[] = "kesta_testtime";

template <class Block>
void loadText(mxml_node_t* e, const char* attr, const char* fallback, Block* b, void (Block::*set)(const char*))
{
    const char* text = mxmlElementGetAttr(e, attr);
    (b->*set)(text ? text : fallback);
}

int onoff(mxml_node_t* e, const char* attr)
{
    int flag = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, attr), &flag);
    return flag;
}

// ---- result ----

enum EKind { Number, Step, Address, Time };
enum EPlace { Self, TestTime };
enum EPresence { Required, Optional };

struct SResultAttr {
    const char* attr;
    uint32_t offset;
    EKind kind;
    EPlace place;
    EPresence presence;
};

const SResultAttr kResultAttrs[] = {
#define HTTP_RESULT_ATTR(attr, field, kind, place, presence) \
    {#attr, stIPC_HTTPGET_result::field##_offset, kind, place, presence},
#include "store/iptools/IpHttpResultAttrs.def"
#undef HTTP_RESULT_ATTR
};

int32_t loadTime(const char* text)
{
    const time_t t = stingToTime(text);
    return t < INT32_MIN || t > INT32_MAX ? 0 : static_cast<int32_t>(t);
}

}  // namespace

int mxml_load_httpgetsetup_v1(mxml_node_t* node, stIPC_HTTPGET_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "httpget") : nullptr;
    if (!e)
        return -1;
    stIPC_HTTPGET_setup& s = *setup;
    s = {};
    s.set_flag_flttcp113(onoff(e, "flag_flttcp113"));
    loadText(e, "urlpath", kesta_http_default_url(), &s, &stIPC_HTTPGET_setup::set_urlpath);
    s.set_switchon(kestamxml_load_int(e, "switchon", 1));
    return 0;
}

int mxml_save_httpgetsetup_v1(mxml_node_t* node, const stIPC_HTTPGET_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "httpget") : nullptr;
    if (!e)
        return -1;
    kestamxml_set_onoff(e, "flag_flttcp113", setup->flag_flttcp113());
    mxmlElementSetAttr(e, "urlpath", setup->urlpath().c_str());
    ip_set_int(e, "switchon", setup->switchon());
    return 0;
}

int mxml_load_browsersetup_v1(mxml_node_t* node, stIPC_BROWSER_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "browser") : nullptr;
    if (!e)
        return -1;
    stIPC_BROWSER_setup& s = *setup;
    s = {};
    s.set_with_javascript(onoff(e, "with-javascript"));
    s.set_with_proxy(onoff(e, "with-proxy"));
    loadText(e, "proxy-addr", "", &s, &stIPC_BROWSER_setup::set_proxy_addr);
    s.set_proxy_port(kestamxml_load_int(e, "proxy-port", KESTA_BROWSER_PROXY_PORT));
    loadText(e, "proxy-user", "", &s, &stIPC_BROWSER_setup::set_proxy_user);
    std::string password;
    kesta_ip_load_secret(e, "proxy-pass", &password);
    s.set_proxy_pass(password.c_str());
    OPENSSL_cleanse(&password[0], password.size());
    loadText(e, "url-home", kesta_http_default_url(), &s, &stIPC_BROWSER_setup::set_url_home);
    loadText(e, "url-start", kesta_http_default_url(), &s, &stIPC_BROWSER_setup::set_url_start);
    return 0;
}

int mxml_save_browsersetup_v1(mxml_node_t* node, const stIPC_BROWSER_setup* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, "browser") : nullptr;
    if (!e)
        return -1;
    const stIPC_BROWSER_setup& s = *setup;
    kestamxml_set_onoff(e, "with-javascript", s.with_javascript());
    kestamxml_set_onoff(e, "with-proxy", s.with_proxy());
    mxmlElementSetAttr(e, "proxy-addr", s.proxy_addr().c_str());
    ip_set_int(e, "proxy-port", s.proxy_port());
    mxmlElementSetAttr(e, "proxy-user", s.proxy_user().c_str());
    std::string password = s.proxy_pass();
    const bool sealed = kesta_ip_save_secret(e, "proxy-pass", password);
    OPENSSL_cleanse(&password[0], password.size());
    mxmlElementSetAttr(e, "url-home", s.url_home().c_str());
    mxmlElementSetAttr(e, "url-start", s.url_start().c_str());
    return sealed ? 0 : -1;
}

int mxml_load_httpgetresult_v1(mxml_node_t* node, stIPC_HTTPGET_result* result)
{
    mxml_node_t* e = result ? kestamxml_find(node, "httpgetresult") : nullptr;
    if (!e)
        return -1;
    stIPC_HTTPGET_result& r = *result;
    r = {};
    mxml_node_t* testtime = nullptr;
    for (const SResultAttr& a : kResultAttrs) {
        mxml_node_t* from = e;
        if (a.place == TestTime) {
            if (!testtime)
                testtime = kestamxml_find(e, kTestTime);
            if (!testtime)
                return -1;
            from = testtime;
        }
        const char* text = mxmlElementGetAttr(from, a.attr);
        if (!text) {
            if (a.presence == Required)
                return -1;
            continue;
        }
        uint8_t* at = r.data() + a.offset;
        switch (a.kind) {
        case Number: record_put_le(at, 4, static_cast<uint32_t>(kestamxml_load_int(from, a.attr, 0))); break;
        case Step: record_put_le(at, 4, static_cast<uint32_t>(ip_word_load(kIpTestStepWords, text, 0, 0))); break;
        case Time: record_put_le(at, 4, static_cast<uint32_t>(loadTime(text))); break;
        case Address:
            // Text that is no address leaves the field zero.
            if (r.flag_inet6())
                ip_text2addr(AF_INET6, text, r.dstaddr6());
            else
                ip_text2addr(AF_INET, text, r.dstaddr4());
            break;
        }
    }
    return 0;
}

int mxml_save_httpgetresult_v1(mxml_node_t* node, const stIPC_HTTPGET_result* result)
{
    mxml_node_t* e = result && node ? ip_new(node, "httpgetresult") : nullptr;
    if (!e)
        return -1;
    const stIPC_HTTPGET_result& r = *result;
    mxml_node_t* testtime = nullptr;
    for (const SResultAttr& a : kResultAttrs) {
        mxml_node_t* to = e;
        if (a.place == TestTime) {
            if (!testtime)
                testtime = ip_new(e, kTestTime);
            if (!testtime)
                return -1;
            to = testtime;
        }
        const int32_t value = static_cast<int32_t>(record_get_le(r.data() + a.offset, 4));
        switch (a.kind) {
        case Number: ip_set_int(to, a.attr, value); break;
        case Step: mxmlElementSetAttr(to, a.attr, ip_word_save(kIpTestStepWords, value, "unknown")); break;
        case Time: {
            char text[KESTA_TIME_TEXT_SIZE];
            timeToSting(value, text);
            mxmlElementSetAttr(to, a.attr, text);
            break;
        }
        case Address: {
            const std::string text =
                r.flag_inet6() ? ip_addr2text(AF_INET6, r.dstaddr6()) : ip_addr2text(AF_INET, r.dstaddr4());
            mxmlElementSetAttr(to, a.attr, text.c_str());
            break;
        }
        }
    }
    return 0;
}
