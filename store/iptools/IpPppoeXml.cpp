// The PPPoE block, element "pppoesetup" inside "pppoe".
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/StoreSecret.h"
#include "store/iptools/IpXmlParts.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>

#include <cstring>
#include <vector>

namespace {

const SIpWord kAuthTypes[] = {{"pap", 1}, {"chap", 2}, {"pap_chap", 3}};

// The password of an older plain file or of the protected form.
void loadPassword(mxml_node_t* e, stIPC_PPPoE_setup* b)
{
    const char* text = mxmlElementGetAttr(e, "password");
    if (!text)
        return;
    // Room beyond the field, so that the field's own cut keeps characters whole.
    char plain[1024];
    size_t length = 0;
    qostore_secret_open(text, plain, sizeof plain, &length);
    b->set_password(plain);
    OPENSSL_cleanse(plain, sizeof plain);
}

// The password sealed; false when it cannot be, so that it is never
// written in the clear. An empty password is no secret.
bool savePassword(mxml_node_t* e, const stIPC_PPPoE_setup& b)
{
    std::string plain = b.password();
    if (plain.empty()) {
        mxmlElementSetAttr(e, "password", "");
        return true;
    }
    std::vector<char> sealed(qostore_secret_sealed_size(plain.size()));
    const bool ok = qostore_secret_seal(plain.data(), plain.size(), sealed.data(), sealed.size()) == 0;
    OPENSSL_cleanse(&plain[0], plain.size());
    if (ok)
        mxmlElementSetAttr(e, "password", sealed.data());
    return ok;
}

}  // namespace

int mxml_load_pppoesetup_v1(mxml_node_t* node, stIPC_PPPoE_setup* block)
{
    mxml_node_t* e = node && block ? kestamxml_find(node, "pppoesetup") : nullptr;
    if (!e)
        return -1;
    quorlog(2, "start(pXmlNode=%p) ...", static_cast<void*>(node));
    stIPC_PPPoE_setup& b = *block;
    b = stIPC_PPPoE_setup{};
    b.set_authtype(ip_word_load(kAuthTypes, mxmlElementGetAttr(e, "authtype"), 2, 0));
    if (const char* user = mxmlElementGetAttr(e, "username"))
        b.set_username(user);
    loadPassword(e, &b);
    int flag = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_manual_mtu"), &flag);
    b.set_flag_manual_mtu(flag);
    b.set_lcp_mtu(kestamxml_load_int(e, "lcp_mtu", 1492));
    int step = 0;
    if (mxml_node_t* dns = ip_child(e, "dns")) {
        b.set_manualdns(kestamxml_load_int(dns, "manualdns", 0));
        const int num = kestamxml_load_int(dns, "num", 0);
        if (num < 0 || num > 2) {
            step = 52;
        } else {
            b.set_dns_num(num);
            ip_text2addr(AF_INET, mxmlElementGetAttr(dns, "server1"), b.dns_server1());
            ip_text2addr(AF_INET, mxmlElementGetAttr(dns, "server2"), b.dns_server2());
        }
    }
    if (!step)
        ip_load_vlan_of(e, &b);
    quorlog(step ? 0 : 2, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int mxml_save_pppoesetup_v1(mxml_node_t* node, const stIPC_PPPoE_setup* block)
{
    mxml_node_t* e = block ? ip_new(node, "pppoesetup") : nullptr;
    if (!e)
        return -1;
    const stIPC_PPPoE_setup& b = *block;
    mxmlElementSetAttr(e, "authtype", ip_word_save(kAuthTypes, b.authtype(), "unknown"));
    mxmlElementSetAttr(e, "username", b.username().c_str());
    if (!savePassword(e, b)) {
        quorlog(0, "PPPoE setup not written: its password cannot be protected");
        return -1;
    }
    kestamxml_set_onoff(e, "flag_manual_mtu", b.flag_manual_mtu());
    ip_set_int(e, "lcp_mtu", b.lcp_mtu());
    mxml_node_t* dns = ip_new(e, "dns");
    if (!dns)
        return -1;
    ip_set_int(dns, "manualdns", b.manualdns());
    ip_set_int(dns, "num", b.dns_num());
    mxmlElementSetAttr(dns, "server1", ip_addr2text(AF_INET, b.dns_server1()).c_str());
    mxmlElementSetAttr(dns, "server2", ip_addr2text(AF_INET, b.dns_server2()).c_str());
    return ip_save_vlan_of(e, b);
}
