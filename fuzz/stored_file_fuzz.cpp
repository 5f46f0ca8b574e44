// The decryption of encrypted stored files, kesta_rsa_decryptfile, with the
// test key under fuzz/data, to which the key setting points.
// An input that starts with the header is an encrypted file as found on a
// disk. Any other input is a document: it is encrypted with the same key,
// decrypted, then cut and decrypted again.
// Invariants: a file that decrypts is the header and whole blocks, its plain
// text is private to its owner and encrypts and decrypts back to itself; a
// document comes back byte for byte; a file cut inside a block is refused.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/kesta_rsa.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr char kHeader[] = "<encrypted/>\n";
constexpr size_t kHeaderSize = sizeof kHeader - 1;
constexpr size_t kBlock = 128;              // the test key's 1024 bits
constexpr size_t kDocumentMax = 16 * 1024;  // longer documents are cut here

std::string Scratch(const char* name)
{
    return fuzz::ScratchDir() + "/" + name;
}

bool Decrypt(const std::string& source, const std::string& destination)
{
    return kesta_rsa_decryptfile(source.c_str(), destination.c_str()) == 0;
}

// Encrypted and decrypted again, the file's contents come back.
void CheckRoundTrip(const std::string& plain)
{
    FUZZ_CHECK(kesta_rsa_encryptfile(plain.c_str(), nullptr, Scratch("again.enc").c_str()) == 0);
    FUZZ_CHECK(Decrypt(Scratch("again.enc"), Scratch("again.plain")));
    FUZZ_CHECK(fuzz::ReadFile(Scratch("again.plain")) == fuzz::ReadFile(plain));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string key = fuzz::ReadFile(FUZZ_DATA_DIR "/stored_file_key.pem");
    FUZZ_CHECK(!key.empty());
    const std::string path = Scratch("key.pem");
    fuzz::WriteScratchFile("key.pem", reinterpret_cast<const uint8_t*>(key.data()), key.size());
    FUZZ_CHECK(::chmod(path.c_str(), 0600) == 0);
    ::setenv(KESTA_RSA_KEYFILE_ENV, path.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= kHeaderSize && std::memcmp(data, kHeader, kHeaderSize) == 0) {
        const std::string file = fuzz::WriteScratchFile("stored.enc", data, size);
        if (!Decrypt(file, Scratch("stored.plain")))
            return 0;
        FUZZ_CHECK((size - kHeaderSize) % kBlock == 0);
        struct stat st;
        FUZZ_CHECK(::stat(Scratch("stored.plain").c_str(), &st) == 0 && (st.st_mode & 077) == 0);
        CheckRoundTrip(Scratch("stored.plain"));
        return 0;
    }

    const std::string document = fuzz::WriteScratchFile("document", data, size < kDocumentMax ? size : kDocumentMax);
    CheckRoundTrip(document);

    // Cut inside a block, at a place the document chooses.
    std::string encrypted = fuzz::ReadFile(Scratch("again.enc"));
    const size_t blocks = (encrypted.size() - kHeaderSize) / kBlock;
    const size_t seed = size ? data[size / 2] * 131u + size : 0;
    const size_t cut = kHeaderSize + (seed % blocks) * kBlock + 1 + seed % (kBlock - 1);
    encrypted.resize(cut);
    const std::string cutFile =
        fuzz::WriteScratchFile("cut.enc", reinterpret_cast<const uint8_t*>(encrypted.data()), encrypted.size());
    FUZZ_CHECK(!Decrypt(cutFile, Scratch("cut.plain")));
    return 0;
}
