#include "store/iptools/IpFtpXml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/IpSecretAttr.h"
#include "store/iptools/IpStepWords.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>

#include <cinttypes>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

constexpr char kGuestUser[] = "anonymous";

// ---- setups ----

// What a missing attribute of the element reads.
struct SSetupFallback {
    const char* host;
    const char* path;
    const char* username;
    bool guestPassword;
};
const SSetupFallback kDownloadFallback = {kesta_ftp_default_host(), kesta_ftp_default_path(), kGuestUser, true};
const SSetupFallback kUploadFallback = {"", "", "", false};

template <class Block>
void loadText(mxml_node_t* e, const char* attr, const char* fallback, Block* b, void (Block::*set)(const char*))
{
    const char* text = mxmlElementGetAttr(e, attr);
    (b->*set)(text ? text : fallback);
}

template <class Block>
int loadSetup(mxml_node_t* node, const char* element, const SSetupFallback& fallback, Block* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, element) : nullptr;
    if (!e)
        return -1;
    Block& s = *setup;
    s = {};
    int flag = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_flttcp113"), &flag);
    s.set_flag_flttcp113(flag);
    loadText(e, "srvhost", fallback.host, &s, &Block::set_srvhost);
    if constexpr (std::is_same_v<Block, stIPC_FTPPUT_setup>) {
        loadText(e, "filepath", fallback.path, &s, &Block::set_filepath);
        s.set_filesize(kestamxml_load_int(e, "filesize", 0));
    } else {
        loadText(e, "path", fallback.path, &s, &Block::set_path);
    }
    loadText(e, "username", fallback.username, &s, &Block::set_username);
    std::string password;
    // A stored login never sends the guest password to another account.
    if (!kesta_ip_load_secret(e, "password", &password) && fallback.guestPassword && s.username() == kGuestUser)
        password = kesta_ftp_guest_password();
    s.set_password(password.c_str());
    OPENSSL_cleanse(&password[0], password.size());
    s.set_switchon(kestamxml_load_int(e, "switchon", 1));
    s.set_withpasv(kestamxml_load_int(e, "withpasv", 1));
    s.set_withactive(kestamxml_load_int(e, "withactive", 0));
    return 0;
}

template <class Block>
int saveSetup(mxml_node_t* node, const char* element, const Block* setup)
{
    mxml_node_t* e = setup && node ? ip_new(node, element) : nullptr;
    if (!e)
        return -1;
    const Block& s = *setup;
    kestamxml_set_onoff(e, "flag_flttcp113", s.flag_flttcp113());
    mxmlElementSetAttr(e, "srvhost", s.srvhost().c_str());
    if constexpr (std::is_same_v<Block, stIPC_FTPPUT_setup>) {
        mxmlElementSetAttr(e, "filepath", s.filepath().c_str());
        ip_set_int(e, "filesize", s.filesize());
    } else {
        mxmlElementSetAttr(e, "path", s.path().c_str());
    }
    mxmlElementSetAttr(e, "username", s.username().c_str());
    std::string password = s.password();
    const bool sealed = kesta_ip_save_secret(e, "password", password);
    OPENSSL_cleanse(&password[0], password.size());
    ip_set_int(e, "switchon", s.switchon());
    ip_set_int(e, "withpasv", s.withpasv());
    ip_set_int(e, "withactive", s.withactive());
    return sealed ? 0 : -1;
}

// ---- results ----

enum EKind { Number, Step, Command, Address, Size };
enum EPresence { Required, Optional };

struct SResultAttr {
    const char* attr;
    uint32_t offset;
    uint32_t width;
    EKind kind;
    EPresence presence;
};

const SResultAttr kResultAttrs[] = {
#define FTP_RESULT_ATTR(attr, field, kind, presence) \
    {#attr, stIPC_FTPGET_result::field##_offset, stIPC_FTPGET_result::field##_width, kind, presence},
#include "store/iptools/IpFtpResultAttrs.def"
#undef FTP_RESULT_ATTR
};

// A signed 64-bit decimal of an older file keeps its two's complement; an
// unsigned one as written reads whole.
uint64_t loadSize(const char* text)
{
    const char* at = text;
    while (*at == ' ' || *at == '\t')
        ++at;
    if (*at == '-')
        return static_cast<uint64_t>(std::strtoll(at, nullptr, 10));
    return std::strtoull(at, nullptr, 10);
}

int loadResult(mxml_node_t* node, const char* command, stIPC_FTPGET_result* result)
{
    mxml_node_t* e = result ? kestamxml_find(node, "ftpgetresult") : nullptr;
    if (!e)
        return -1;
    stIPC_FTPGET_result& r = *result;
    r = {};
    for (const SResultAttr& a : kResultAttrs) {
        const char* name = a.kind == Command ? command : a.attr;
        const char* text = mxmlElementGetAttr(e, name);
        if (!text) {
            if (a.presence == Required)
                return -1;
            continue;
        }
        uint8_t* at = r.data() + a.offset;
        switch (a.kind) {
        case Number: record_put_le(at, 4, static_cast<uint32_t>(kestamxml_load_int(e, name, 0))); break;
        case Step:
        case Command: record_put_le(at, 4, static_cast<uint32_t>(ip_word_load(kIpTestStepWords, text, 0, 0))); break;
        case Address:
            // Text that is no address leaves the field zero.
            if (r.flag_inet6())
                ip_text2addr(AF_INET6, text, r.dstaddr6());
            else
                ip_text2addr(AF_INET, text, r.dstaddr4());
            break;
        case Size: record_put_le(at, 8, loadSize(text)); break;
        }
    }
    return 0;
}

int saveResult(mxml_node_t* node, const char* command, const stIPC_FTPGET_result* result)
{
    mxml_node_t* e = result && node ? ip_new(node, "ftpgetresult") : nullptr;
    if (!e)
        return -1;
    const stIPC_FTPGET_result& r = *result;
    for (const SResultAttr& a : kResultAttrs) {
        const char* name = a.kind == Command ? command : a.attr;
        const uint8_t* at = r.data() + a.offset;
        switch (a.kind) {
        case Number: ip_set_int(e, name, static_cast<int32_t>(record_get_le(at, 4))); break;
        case Step:
        case Command: {
            const int32_t step = static_cast<int32_t>(record_get_le(at, 4));
            mxmlElementSetAttr(e, name, ip_word_save(kIpTestStepWords, step, "unknown"));
            break;
        }
        case Address: {
            const std::string text =
                r.flag_inet6() ? ip_addr2text(AF_INET6, r.dstaddr6()) : ip_addr2text(AF_INET, r.dstaddr4());
            mxmlElementSetAttr(e, name, text.c_str());
            break;
        }
        case Size: mxmlElementSetAttrf(e, name, "%" PRIu64, record_get_le(at, 8)); break;
        }
    }
    return 0;
}

}  // namespace

int mxml_load_ftpgetsetup_v1(mxml_node_t* node, stIPC_FTPGET_setup* setup)
{
    return loadSetup(node, "ftpgetsetup", kDownloadFallback, setup);
}

int mxml_save_ftpgetsetup_v1(mxml_node_t* node, const stIPC_FTPGET_setup* setup)
{
    return saveSetup(node, "ftpgetsetup", setup);
}

int mxml_load_ftpputsetup_v1(mxml_node_t* node, stIPC_FTPPUT_setup* setup)
{
    return loadSetup(node, "ftpputsetup", kUploadFallback, setup);
}

int mxml_save_ftpputsetup_v1(mxml_node_t* node, const stIPC_FTPPUT_setup* setup)
{
    return saveSetup(node, "ftpputsetup", setup);
}

int mxml_load_ftpgetresult_v1(mxml_node_t* node, stIPC_FTPGET_result* result)
{
    return loadResult(node, "step_ctrlget", result);
}

int mxml_save_ftpgetresult_v1(mxml_node_t* node, const stIPC_FTPGET_result* result)
{
    return saveResult(node, "step_ctrlget", result);
}

int mxml_load_ftpputresult_v1(mxml_node_t* node, stIPC_FTPPUT_result* result)
{
    return loadResult(node, "step_ctrlput", result);
}

int mxml_save_ftpputresult_v1(mxml_node_t* node, const stIPC_FTPPUT_result* result)
{
    return saveResult(node, "step_ctrlput", result);
}
