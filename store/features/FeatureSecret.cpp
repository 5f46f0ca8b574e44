/*
 * Seals a secret through a scratch buffer, clearing both the passed copy and that buffer before it
 * returns.
 */
#include "store/features/FeatureSecret.h"

#include <vector>

bool kesta_feature_seal_secret(std::string plain, std::string* sealed)
{
    // Cleared first, so that an empty secret and a failed seal both leave no stale text.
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
