/*
 * Turns secrets into printable protected text under AES-256-GCM and back, with a single key kept
 * in a file. Sealing and opening both work out the key's path and read the file afresh on each
 * call, so no key stays in memory between calls. Sealing makes the key when the file is missing,
 * then encrypts, encodes and puts the prefix in front. Opening makes no key, since a new one could
 * not open an old text, and it hands a text without the prefix through as plain. Buffers that held
 * a secret are wiped before they are released.
 */
#include "store/StoreSecret.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/StoreBase64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// sizeof counts the literal's closing zero, so one is taken off: "enc1:" gives 6 - 1 = 5.
constexpr size_t kPrefixSize = sizeof QOSTORE_SECRET_PREFIX - 1;

// Wipes the key when it goes.
struct SKey {
    unsigned char bytes[kKeySize] = {};
    ~SKey() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

std::string keyPath()
{
    const char* set = std::getenv(QOSTORE_SECRET_KEYFILE_ENV);
    // A variable that is set but empty counts as unset. A path from the environment is used as it
    // stands, without kesta_fakeroot in front.
    return set && *set ? std::string(set) : std::string(kesta_fakeroot) + QOSTORE_SECRET_KEYFILE_DEFAULT;
}

// Missing is kept apart from Refused because only a missing file may lead to a new key; a refused
// one stays untouched and sealing fails.
enum class EKey { Read, Missing, Refused };

EKey readKey(const std::string& path, SKey* key)
{
    // O_NOFOLLOW makes a link in the last place fail with ELOOP, even a dangling one, so it ends
    // as Refused and not as Missing. O_NONBLOCK keeps the open from waiting for a writer when the
    // path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return EKey::Missing;
        quorlog(1, "secret key file %s refused: not opened as a file of its own (errno=%d)", path.c_str(), errno);
        return EKey::Refused;
    }
    struct stat st;
    // The checks use the open descriptor, not the path, so the file examined is the file read.
    // Mode 0640 fails, for example, because the group read bit is set.
    const bool fits = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
                      st.st_size == static_cast<off_t>(kKeySize);
    size_t got = 0;
    // read may hand over fewer bytes than asked, so the loop goes on until all 32 are there. An
    // end of file or an error leaves got short, and the key is refused below.
    while (fits && got < kKeySize) {
        const ssize_t n = ::read(fd, key->bytes + got, kKeySize - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!fits || got != kKeySize) {
        quorlog(1, "secret key file %s refused: not a private plain file of %u bytes", path.c_str(),
                static_cast<unsigned>(kKeySize));
        return EKey::Refused;
    }
    return EKey::Read;
}

// The folders above path, made private where missing.
bool makeParents(const std::string& path)
{
    // The search starts at 1 to skip the root slash. "/home/kesta/etc/kesta_secret.key" makes
    // /home, /home/kesta and /home/kesta/etc in turn; the last part, the file's own name, is never
    // made a folder.
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string dir = path.substr(0, at);
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// A new key written whole beside its place and linked in, so no reader ever
// sees half a key; a key another process linked first wins.
EKey makeKey(const std::string& path, SKey* key)
{
    if (!makeParents(path))
        return EKey::Refused;
    if (::getrandom(key->bytes, kKeySize, 0) != static_cast<ssize_t>(kKeySize))
        return EKey::Refused;
    // The temporary file lies in the same folder because a hard link cannot cross file systems.
    // mkstemp writes the chosen name back into temp.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0)
        return EKey::Refused;
    // The bytes are synced before the link below gives them their final name, so that name does
    // not appear ahead of its content on disk.
    const bool written = ::fchmod(fd, 0600) == 0 &&
                         ::write(fd, key->bytes, kKeySize) == static_cast<ssize_t>(kKeySize) && ::fsync(fd) == 0;
    ::close(fd);
    // link fails with EEXIST when the name is taken, where rename would replace the file and make
    // texts sealed under the earlier key unreadable.
    const bool linked = written && ::link(temp.c_str(), path.c_str()) == 0;
    // Saved here because unlink may change errno.
    const int linkErrno = errno;
    ::unlink(temp.c_str());
    if (linked) {
        quorlog(2, "secret key file %s made", path.c_str());
        return EKey::Read;
    }
    // Another process was first: its key is read over the random bytes in key, so both processes
    // seal with the same one.
    if (written && linkErrno == EEXIST)
        return readKey(path, key);
    return EKey::Refused;
}

bool isBase64Text(const char* text)
{
    // The cast matters because isalnum is undefined for negative char values. Line breaks and
    // blanks are refused too, and an empty text passes.
    for (const char* p = text; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '+' && *p != '/' && *p != '=')
            return false;
    return true;
}

// The plain bytes of a sealed text; false when it does not open.
bool openSealed(const char* encoded, const SKey& key, std::vector<unsigned char>* plain)
{
    const size_t textSize = std::strlen(encoded);
    if (!isBase64Text(encoded) || textSize % 4 != 0)
        return false;
    std::vector<unsigned char> raw(textSize / 4 * 3 + 4);
    const int n = base64_decode(reinterpret_cast<const unsigned char*>(encoded), static_cast<int>(textSize), raw.data(),
                                static_cast<int>(raw.size()));
    // Fewer than 12 + 16 = 28 bytes cannot hold a nonce and a tag, and the subtraction below would
    // wrap around.
    if (n < static_cast<int>(kNonceSize + kTagSize))
        return false;
    const size_t cipherSize = static_cast<size_t>(n) - kNonceSize - kTagSize;
    // The extra byte keeps the vector non-empty when the ciphertext has no bytes; the resize after
    // success takes it off again.
    plain->assign(cipherSize + 1, 0);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int out = 0;
    int last = 0;
    // The order is fixed: cipher, nonce length, then key and nonce. The tag must be set before the
    // final call, which checks it; until that call succeeds the bytes in plain are unverified, so
    // a failure wipes them.
    bool ok = c && EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(c, nullptr, nullptr, key.bytes, raw.data()) == 1 &&
              EVP_DecryptUpdate(c, plain->data(), &out, raw.data() + kNonceSize, static_cast<int>(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kTagSize, raw.data() + kNonceSize + cipherSize) == 1 &&
              EVP_DecryptFinal_ex(c, plain->data() + out, &last) == 1;
    EVP_CIPHER_CTX_free(c);
    OPENSSL_cleanse(raw.data(), raw.size());
    if (ok)
        plain->resize(static_cast<size_t>(out + last));
    else
        OPENSSL_cleanse(plain->data(), plain->size());
    return ok;
}

}  // namespace

size_t qostore_secret_sealed_size(size_t length)
{
    // Base64 turns each started group of 3 bytes into 4 characters. For 8 bytes: 12 + 8 + 16 = 36,
    // 36 / 3 * 4 = 48, and with prefix and zero 5 + 48 + 1 = 54.
    return kPrefixSize + (kNonceSize + length + kTagSize + 2) / 3 * 4 + 1;
}

int qostore_secret_is_sealed(const char* text)
{
    return text && std::strncmp(text, QOSTORE_SECRET_PREFIX, kPrefixSize) == 0 ? 1 : 0;
}

int qostore_secret_seal(const char* plain, size_t length, char* text, size_t size)
{
    if (!text || size == 0)
        return -1;
    // Emptied first, so that the failures below leave an empty text.
    text[0] = '\0';
    if ((!plain && length) || size < qostore_secret_sealed_size(length) || length > 0x10000)
        return -1;
    const std::string path = keyPath();
    SKey key;
    EKey got = readKey(path, &key);
    if (got == EKey::Missing)
        got = makeKey(path, &key);
    if (got != EKey::Read) {
        quorlog(0, "secret not sealed: no usable key in %s", path.c_str());
        return -1;
    }
    std::vector<unsigned char> raw(kNonceSize + length + kTagSize);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int out = 0;
    int last = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(plain ? plain : "");
    // The nonce is drawn anew for each seal and stored in front, where opening finds it. Using one
    // nonce twice under the same key would break GCM's protection. The ciphertext follows at byte
    // 12 and the tag directly behind it.
    bool ok = RAND_bytes(raw.data(), kNonceSize) == 1 && c &&
              EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(c, nullptr, nullptr, key.bytes, raw.data()) == 1 &&
              EVP_EncryptUpdate(c, raw.data() + kNonceSize, &out, in, static_cast<int>(length)) == 1 &&
              EVP_EncryptFinal_ex(c, raw.data() + kNonceSize + out, &last) == 1 &&
              static_cast<size_t>(out + last) == length &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, kTagSize, raw.data() + kNonceSize + length) == 1;
    EVP_CIPHER_CTX_free(c);
    if (ok) {
        std::memcpy(text, QOSTORE_SECRET_PREFIX, kPrefixSize);
        const int n =
            base64_encode(raw.data(), static_cast<int>(raw.size()),
                          reinterpret_cast<unsigned char*>(text + kPrefixSize), static_cast<int>(size - kPrefixSize));
        ok = n > 0 && kPrefixSize + static_cast<size_t>(n) < size;
        // On failure the zero goes to position 0, which also hides the prefix already copied.
        text[ok ? kPrefixSize + static_cast<size_t>(n) : 0] = '\0';
    }
    OPENSSL_cleanse(raw.data(), raw.size());
    if (!ok)
        quorlog(0, "secret not sealed");
    return ok ? 0 : -1;
}

int qostore_secret_open(const char* text, char* plain, size_t size, size_t* length)
{
    if (length)
        *length = 0;
    if (!text || !plain || size == 0)
        return -1;
    plain[0] = '\0';
    if (!qostore_secret_is_sealed(text)) {
        size_t n = std::strlen(text);
        // One byte is kept for the zero: "abcd" with size 3 gives "ab", *length 2 and still 0 as
        // the result.
        if (n >= size)
            n = size - 1;
        std::memcpy(plain, text, n);
        plain[n] = '\0';
        if (length)
            *length = n;
        return 0;
    }
    SKey key;
    std::vector<unsigned char> opened;
    const std::string path = keyPath();
    // The conditions run in order, so nothing is decrypted without a key. A secret that opens but
    // does not fit with its zero counts as a failure and is not cut, unlike a plain text.
    const bool ok =
        readKey(path, &key) == EKey::Read && openSealed(text + kPrefixSize, key, &opened) && opened.size() < size;
    if (ok) {
        std::memcpy(plain, opened.data(), opened.size());
        plain[opened.size()] = '\0';
        if (length)
            *length = opened.size();
    } else {
        quorlog(1, "protected secret does not open with the key of %s: taken as empty", path.c_str());
    }
    OPENSSL_cleanse(opened.data(), opened.size());
    return ok ? 0 : -1;
}
