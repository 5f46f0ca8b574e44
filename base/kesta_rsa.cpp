#include "base/kesta_rsa.h"

#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qoio.h"
#include "base/qolog.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kHeader[] = "<encrypted/>\n";
constexpr size_t kHeaderSize = sizeof kHeader - 1;
constexpr size_t kPrefixSize = 256;
constexpr size_t kPieceSize = 64;
constexpr size_t kMaxKeyFileSize = 16384;

// Never prompts for a pass phrase: the key file must be plain PEM.
int noPassphrase(char*, int, int, void*)
{
    return 0;
}

// Loads the private key; step 21 when the file is missing or not private to
// its owner, 22 when it holds no RSA key.
EVP_PKEY* loadKey(int* step)
{
    char defaultPath[512];
    const char* path = std::getenv(KESTA_RSA_KEYFILE_ENV);
    if (!path || !*path) {
        std::snprintf(defaultPath, sizeof defaultPath, "%s%s", kesta_fakeroot, KESTA_RSA_KEYFILE_DEFAULT);
        path = defaultPath;
    }

    *step = 21;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_size <= 0 ||
        st.st_size > static_cast<off_t>(kMaxKeyFileSize)) {
        ::close(fd);
        return nullptr;
    }
    unsigned char* text = static_cast<unsigned char*>(std::malloc(kMaxKeyFileSize));
    if (!text) {
        ::close(fd);
        return nullptr;
    }
    bool failed = false;
    const size_t n = qo_read_all(fd, text, kMaxKeyFileSize, &failed);
    ::close(fd);

    EVP_PKEY* key = nullptr;
    if (!failed && n > 0) {
        *step = 22;
        if (BIO* bio = BIO_new_mem_buf(text, static_cast<int>(n))) {
            key = PEM_read_bio_PrivateKey(bio, nullptr, noPassphrase, nullptr);
            BIO_free(bio);
        }
        if (key && !EVP_PKEY_is_a(key, "RSA")) {
            EVP_PKEY_free(key);
            key = nullptr;
        }
    }
    OPENSSL_cleanse(text, kMaxKeyFileSize);
    std::free(text);
    return key;
}

int openDestination(const char* path, mode_t mode)
{
    // Created or truncated, so no old tail survives; a planted link is refused.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Holds what one call opened and frees it on every way out.
struct Job {
    int in = -1;
    int out = -1;
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* ctx = nullptr;
    unsigned char* inBuf = nullptr;
    unsigned char* outBuf = nullptr;
    size_t keySize = 0;

    ~Job()
    {
        if (outBuf)
            OPENSSL_cleanse(outBuf, keySize);
        std::free(inBuf);
        std::free(outBuf);
        EVP_PKEY_CTX_free(ctx);
        EVP_PKEY_free(key);
        if (in >= 0)
            ::close(in);
        if (out >= 0)
            ::close(out);
        // Leave no error of ours for unrelated code to find.
        ERR_clear_error();
    }

    // Steps 21 to 24, and 26 when the key cannot be used.
    int prepare(bool decrypt)
    {
        int step = 0;
        key = loadKey(&step);
        if (!key)
            return step;
        // PKCS #1 v1.5 takes 11 bytes of each block; a piece must fit.
        const int bytes = EVP_PKEY_get_size(key);
        if (bytes <= 0 || static_cast<size_t>(bytes) < 11 + kPieceSize)
            return 22;
        keySize = static_cast<size_t>(bytes);
        if (!(inBuf = static_cast<unsigned char*>(std::malloc(keySize))))
            return 23;
        if (!(outBuf = static_cast<unsigned char*>(std::malloc(keySize))))
            return 24;
        ctx = EVP_PKEY_CTX_new(key, nullptr);
        if (!ctx)
            return 26;
        if ((decrypt ? EVP_PKEY_decrypt_init(ctx) : EVP_PKEY_encrypt_init(ctx)) <= 0 ||
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) <= 0)
            return 26;
        if (decrypt) {
            // A bad block must fail, not turn into random plaintext; older
            // libraries without implicit rejection do not know the setting.
            EVP_PKEY_CTX_ctrl_str(ctx, "rsa_pkcs1_implicit_rejection", "0");
            ERR_clear_error();
        }
        return 0;
    }

    // 0, 32 when the piece does not encrypt, 33 when the block is not written.
    int encryptPiece(const unsigned char* piece, size_t size)
    {
        size_t outLen = keySize;
        if (EVP_PKEY_encrypt(ctx, outBuf, &outLen, piece, size) <= 0 || outLen != keySize)
            return 32;
        return qo_write_all(out, outBuf, outLen) ? 0 : 33;
    }
};

// Both return the step code of the first failure, 0 on success.
int decryptFile(const char* source, const char* destination)
{
    if (!source || !*source)
        return 1;
    if (!destination || !*destination)
        return 2;

    Job job;
    if ((job.in = qo_open_regular(AT_FDCWD, source, 0)) < 0)
        return 11;
    // The plain text of an encrypted document stays private to its owner.
    if ((job.out = openDestination(destination, 0600)) < 0)
        return 12;

    unsigned char header[kHeaderSize];
    if (qo_read_all(job.in, header, kHeaderSize) != kHeaderSize)
        return 15;
    if (std::memcmp(header, kHeader, kHeaderSize) != 0)
        return 16;

    if (const int step = job.prepare(true))
        return step;

    size_t plainSoFar = 0;
    for (;;) {
        bool failed = false;
        const size_t n = qo_read_all(job.in, job.inBuf, job.keySize, &failed);
        if (failed)
            return 25;
        if (n == 0)
            break;
        // A cut block cannot decrypt: fail rather than lose its plaintext.
        if (n != job.keySize)
            return 31;
        size_t outLen = job.keySize;
        if (EVP_PKEY_decrypt(job.ctx, job.outBuf, &outLen, job.inBuf, job.keySize) <= 0)
            return 32;
        // The first 256 plaintext bytes are the prefix.
        size_t skip = 0;
        if (plainSoFar < kPrefixSize)
            skip = std::min(outLen, kPrefixSize - plainSoFar);
        plainSoFar += outLen;
        if (outLen > skip && !qo_write_all(job.out, job.outBuf + skip, outLen - skip))
            return 33;
    }
    const int fd = job.out;
    job.out = -1;
    if (::close(fd) != 0)
        return 33;
    return 0;
}

int encryptFile(const char* source, const void* prefix, const char* destination)
{
    if (!source || !*source)
        return 1;
    if (!destination || !*destination)
        return 2;

    Job job;
    if ((job.in = qo_open_regular(AT_FDCWD, source, 0)) < 0)
        return 11;
    if ((job.out = openDestination(destination, 0664)) < 0)
        return 12;
    if (const int step = job.prepare(false))
        return step;

    if (!qo_write_all(job.out, reinterpret_cast<const unsigned char*>(kHeader), kHeaderSize))
        return 33;

    unsigned char zeros[kPrefixSize] = {};
    const unsigned char* pre = prefix ? static_cast<const unsigned char*>(prefix) : zeros;
    for (size_t off = 0; off < kPrefixSize; off += kPieceSize)
        if (const int step = job.encryptPiece(pre + off, kPieceSize))
            return step;

    unsigned char piece[kPieceSize];
    for (;;) {
        bool failed = false;
        const size_t n = qo_read_all(job.in, piece, sizeof piece, &failed);
        if (failed)
            return 25;
        if (n == 0)
            break;
        if (const int step = job.encryptPiece(piece, n))
            return step;
    }
    const int fd = job.out;
    job.out = -1;
    if (::close(fd) != 0)
        return 33;
    return 0;
}

}  // namespace

// The step code is logged on failure; the key never is.
int kesta_rsa_decryptfile(const char* source, const char* destination)
{
    const int step = decryptFile(source, destination);
    if (step)
        quorlog(0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int kesta_rsa_encryptfile(const char* source, const void* prefix, const char* destination)
{
    const int step = encryptFile(source, prefix, destination);
    if (step)
        quorlog(0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}
