// The protected form of the secrets stored in documents (passwords): AES-256-GCM
// with a fresh 12-byte nonce per seal, written "enc1:" followed by the Base64
// of nonce, ciphertext and tag. ":" is outside the Base64 alphabet, so a
// reader tells the form from plain and older Base64 texts.
//
// The key is 32 bytes in the file named by KESTA_SECRET_KEYFILE, by default
// kesta_fakeroot followed by QOSTORE_SECRET_KEYFILE_DEFAULT (outside the
// stored-files tree). The first seal makes it from the system's random
// source, mode 0600. A key file that is a link, not a regular file, readable
// or writable by group or others, or not 32 bytes is refused. No secret and
// no key is ever logged.
#pragma once

#include <cstddef>

#define QOSTORE_SECRET_KEYFILE_ENV "KESTA_SECRET_KEYFILE"
#define QOSTORE_SECRET_KEYFILE_DEFAULT "/home/kesta/etc/kesta_secret.key"
#define QOSTORE_SECRET_PREFIX "enc1:"

// The protected form of length bytes of plain into text (size bytes, with
// its zero): 0, or -1 leaving text empty when there is no usable key, the
// sealing fails or text is too small. Nothing is then to be written.
int qostore_secret_seal(const char* plain, size_t length, char* text, size_t size);

// The secret of a stored text into plain (size bytes, with its zero) and
// its byte count into *length. A text in the protected form is opened; one
// that does not open (another unit's key, a changed or cut text, no key)
// gives an empty secret, one "wrn" line without the text, and -1. Any other
// text is a plain one of an older file and is taken as it is (cut to
// size - 1). 0 otherwise; -1 for null arguments.
int qostore_secret_open(const char* text, char* plain, size_t size, size_t* length);

// Non-zero when text is in the protected form.
int qostore_secret_is_sealed(const char* text);

// The byte count of the protected form of length bytes, its zero included.
size_t qostore_secret_sealed_size(size_t length);
