// The secret attributes of the feature records (passwords, keys): their
// protected form (store/StoreSecret.h) made before anything is written,
// and their stored text opened into a buffer that is cleared after use.
#pragma once

#include "store/StoreSecret.h"

#include <openssl/crypto.h>

#include <cstddef>
#include <string>

// The protected form of plain into sealed, "" for an empty plain (no
// secret); false when it cannot be made, so that it is never written in the
// clear. The copy plain is cleared.
bool kesta_feature_seal_secret(std::string plain, std::string* sealed);

// The secret of a stored text, a sealed one or a plain one of an older file
// (one that does not open reads empty), handed to use as a zero-terminated
// text; the buffer it was opened into is cleared after.
template <class Use>
void kesta_feature_open_secret(const char* text, Use use)
{
    // Room beyond the field, so that the field's own cut keeps characters whole.
    char plain[1024];
    size_t length = 0;
    qostore_secret_open(text, plain, sizeof plain, &length);
    use(static_cast<const char*>(plain));
    OPENSSL_cleanse(plain, sizeof plain);
}
