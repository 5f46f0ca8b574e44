#include "base/kesta_rsa.h"

#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qotest::readFile;
using qotest::StderrCapture;
using qotest::TempDir;
using qotest::writeFile;

constexpr size_t kHeaderSize = 13;
constexpr size_t kBlock = 128;  // 1024-bit key

// Writes a fresh 1024-bit RSA key as PEM into path with mode 0600.
void makeKey(const std::string& path)
{
    EVP_PKEY* key = EVP_RSA_gen(1024);
    ASSERT_NE(key, nullptr);
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ::fchmod(::fileno(f), 0600);
    ASSERT_EQ(PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr), 1);
    std::fclose(f);
    EVP_PKEY_free(key);
}

std::string document(size_t size)
{
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return s;
}

// Keys are made per case in a temporary folder; the key setting points at one.
class RsaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeKey(key_);
        useKey(key_);
    }
    void TearDown() override { ::unsetenv(KESTA_RSA_KEYFILE_ENV); }

    static void useKey(const std::string& path) { ::setenv(KESTA_RSA_KEYFILE_ENV, path.c_str(), 1); }
    std::string p(const std::string& name) const { return dir_ / name; }

    // Encrypts content (behind prefix) into name and returns the path.
    std::string encrypted(const std::string& name, const std::string& content, const void* prefix = nullptr)
    {
        writeFile(p(name + ".plain"), content);
        EXPECT_EQ(kesta_rsa_encryptfile(p(name + ".plain").c_str(), prefix, p(name).c_str()), 0);
        return p(name);
    }

    // Runs the decryption and returns its result with the step it logged.
    static std::pair<int, std::string> decrypt(const std::string& source, const std::string& destination)
    {
        StderrCapture cap;
        const int ret = kesta_rsa_decryptfile(source.c_str(), destination.c_str());
        const std::string log = cap.take();
        const size_t at = log.find("done!(ret=");
        return {ret, at == std::string::npos ? std::string() : log.substr(at + 10, log.find(')', at) - at - 10)};
    }

    TempDir dir_;
    const std::string key_ = dir_ / "key.pem";
};

TEST_F(RsaTest, RoundTripOfDocuments)
{
    unsigned char prefix[256];
    for (int i = 0; i < 256; ++i)
        prefix[i] = static_cast<unsigned char>(255 - i);
    for (size_t size : {size_t(0), size_t(1), size_t(63), size_t(64), size_t(100), size_t(5000)}) {
        const std::string content = document(size);
        const std::string enc = encrypted("doc" + std::to_string(size), content, size == 100 ? prefix : nullptr);
        const std::string raw = readFile(enc);
        const size_t pieces = (size + 63) / 64;
        EXPECT_EQ(raw.size(), kHeaderSize + (4 + pieces) * kBlock) << size;
        EXPECT_EQ(raw.substr(0, kHeaderSize), "<encrypted/>\n");

        const std::string out = p("out" + std::to_string(size));
        EXPECT_EQ(decrypt(enc, out), std::make_pair(0, std::string())) << size;
        EXPECT_EQ(readFile(out), content) << size;
        struct stat st;
        ASSERT_EQ(::stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);  // plain text stays private
    }
}

TEST_F(RsaTest, HeaderOnlyFileDecryptsToNothing)
{
    writeFile(p("header"), "<encrypted/>\n");
    EXPECT_EQ(decrypt(p("header"), p("out")).first, 0);
    EXPECT_EQ(readFile(p("out")), "");
}

TEST_F(RsaTest, ExistingLongerDestinationKeepsNoOldTail)
{
    const std::string enc = encrypted("doc", "short");
    writeFile(p("out"), std::string(1000, 'o'));
    EXPECT_EQ(decrypt(enc, p("out")).first, 0);
    EXPECT_EQ(readFile(p("out")), "short");

    // The writer truncates too: a second, shorter document leaves no blocks behind.
    writeFile(p("small"), "x");
    ASSERT_EQ(kesta_rsa_encryptfile(p("small").c_str(), nullptr, enc.c_str()), 0);
    EXPECT_EQ(readFile(enc).size(), kHeaderSize + 5 * kBlock);
}

TEST_F(RsaTest, BadFilesFailWithTheirStep)
{
    const std::string good = readFile(encrypted("doc", document(100)));
    std::string flipped = good;
    flipped[kHeaderSize + 4 * kBlock + 5] ^= 0x5A;

    struct Case {
        const char* what;
        std::string content;
        const char* step;
    };
    const Case cases[] = {
        {"short header", "<encrypted/>", "15"},
        {"carriage return", "<encrypted/>\r" + good.substr(kHeaderSize), "16"},
        {"truncated block", good.substr(0, good.size() - 10), "31"},
        {"corrupted block", flipped, "32"},
    };
    for (const Case& c : cases) {
        writeFile(p("bad"), c.content);
        const auto r = decrypt(p("bad"), p("out"));
        EXPECT_EQ(r.first, -1) << c.what;
        EXPECT_EQ(r.second, c.step) << c.what;
    }
}

TEST_F(RsaTest, WrongKeyFails)
{
    const std::string enc = encrypted("doc", document(100));
    makeKey(p("other.pem"));
    useKey(p("other.pem"));
    const auto r = decrypt(enc, p("out"));
    EXPECT_EQ(r.first, -1);
    EXPECT_EQ(r.second, "32");
}

TEST_F(RsaTest, KeyFileMustBePrivateAndValid)
{
    const std::string enc = encrypted("doc", "text");
    const std::string open = p("open.pem");
    writeFile(open, readFile(key_), 0644);
    writeFile(p("garbage.pem"), "-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n", 0600);
    struct Case {
        std::string key;
        const char* step;
    };
    const Case cases[] = {{open, "21"}, {p("missing.pem"), "21"}, {dir_.path(), "21"}, {p("garbage.pem"), "22"}};
    for (const Case& c : cases) {
        useKey(c.key);
        StderrCapture cap;
        EXPECT_EQ(kesta_rsa_decryptfile(enc.c_str(), p("out").c_str()), -1) << c.key;
        EXPECT_EQ(kesta_rsa_encryptfile(p("doc.plain").c_str(), nullptr, p("enc2").c_str()), -1) << c.key;
        const std::string log = cap.take();
        const std::string line = std::string("done!(ret=") + c.step + ")\n";
        EXPECT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find("PRIVATE"), std::string::npos);  // nothing of the key is logged
        EXPECT_EQ(log.find("MII"), std::string::npos);
    }
}

TEST_F(RsaTest, BadArgumentsAndPathsFail)
{
    const std::string enc = encrypted("doc", "text");
    writeFile(p("target"), "keep");
    ::symlink(p("target").c_str(), p("link").c_str());
    struct Case {
        const char* source;
        std::string destination;
        const char* step;
    };
    const std::string missingSource = p("missing");
    // Sources that are no regular file are refused without waiting for a writer.
    const std::string fifo = p("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir_.path();
    const Case cases[] = {
        {nullptr, p("out"), "1"},
        {"", p("out"), "1"},
        {enc.c_str(), "", "2"},
        {missingSource.c_str(), p("out"), "11"},
        {fifo.c_str(), p("out"), "11"},
        {folder.c_str(), p("out"), "11"},
        {enc.c_str(), p("no/such/dir/out"), "12"},
        {enc.c_str(), p("link"), "12"},  // a planted link is not followed
        {enc.c_str(), dir_.path(), "12"},
    };
    for (const Case& c : cases) {
        StderrCapture cap;
        EXPECT_EQ(kesta_rsa_decryptfile(c.source, c.destination.empty() ? nullptr : c.destination.c_str()), -1);
        const std::string log = cap.take();
        EXPECT_NE(log.find(std::string("done!(ret=") + c.step + ")"), std::string::npos)
            << (c.source ? c.source : "null") << " -> " << c.destination << ": " << log;
    }
    EXPECT_EQ(kesta_rsa_encryptfile(enc.c_str(), nullptr, p("link").c_str()), -1);
    EXPECT_EQ(kesta_rsa_encryptfile("", nullptr, p("x").c_str()), -1);
    EXPECT_EQ(kesta_rsa_encryptfile(p("doc.plain").c_str(), nullptr, ""), -1);
    EXPECT_EQ(kesta_rsa_encryptfile(fifo.c_str(), nullptr, p("x").c_str()), -1);
    EXPECT_EQ(readFile(p("target")), "keep");
}

}  // namespace
