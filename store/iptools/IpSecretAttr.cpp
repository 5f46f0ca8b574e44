#include "store/iptools/IpSecretAttr.h"

#include "store/StoreSecret.h"

#include <openssl/crypto.h>

#include <vector>

bool kesta_ip_save_secret(mxml_node_t* e, const char* attr, const std::string& plain)
{
    if (!e || !attr)
        return false;
    if (plain.empty()) {
        mxmlElementSetAttr(e, attr, "");
        return true;
    }
    std::vector<char> sealed(qostore_secret_sealed_size(plain.size()));
    const bool ok = qostore_secret_seal(plain.data(), plain.size(), sealed.data(), sealed.size()) == 0;
    if (ok)
        mxmlElementSetAttr(e, attr, sealed.data());
    return ok;
}

bool kesta_ip_load_secret(mxml_node_t* e, const char* attr, std::string* out)
{
    const char* text = e && attr ? mxmlElementGetAttr(e, attr) : nullptr;
    if (!text || !out)
        return false;
    // Room beyond any field, so that the field's own cut keeps characters whole.
    char plain[1024];
    size_t length = 0;
    qostore_secret_open(text, plain, sizeof plain, &length);
    out->assign(plain, length);
    OPENSSL_cleanse(plain, sizeof plain);
    return true;
}
