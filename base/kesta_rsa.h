// Encrypted stored files: "<encrypted/>\n", then RSA blocks (PKCS #1 v1.5)
// of a 256-byte prefix in four 64-byte pieces and of the document in
// 64-byte pieces.
//
// The RSA private key (PEM) is read from the file named by the environment
// variable KESTA_RSA_KEYFILE, by default kesta_fakeroot followed by
// "/home/kesta/etc/kesta_rsa.pem". A key file that is not a regular file or
// that group or others may read is refused.
#pragma once

#define KESTA_RSA_KEYFILE_ENV "KESTA_RSA_KEYFILE"
#define KESTA_RSA_KEYFILE_DEFAULT "/home/kesta/etc/kesta_rsa.pem"

// Decrypts source into destination, created (mode 0600) or truncated; links
// are not followed. A source that is no regular file is refused at once (a
// FIFO never waits for its writer). 0 when all of source decrypted, -1
// otherwise.
int kesta_rsa_decryptfile(const char* source, const char* destination);

// Encrypts source behind prefix (256 bytes, or zeros when null) into
// destination, created (mode 0664) or truncated; the source as for the
// decryption. 0 or -1.
int kesta_rsa_encryptfile(const char* source, const void* prefix, const char* destination);
