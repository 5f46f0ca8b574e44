// Base64 of binary values kept in XML attributes.
#include "store/StoreBase64.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

namespace {

const unsigned char* bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string encode(const std::string& in, int cap)
{
    std::string out(static_cast<size_t>(cap > 0 ? cap : 1), '\x7f');
    const int n = base64_encode(bytes(in), static_cast<int>(in.size()), reinterpret_cast<unsigned char*>(&out[0]), cap);
    return out.substr(0, static_cast<size_t>(n));
}

std::string decode(const std::string& in, int cap)
{
    std::string out(static_cast<size_t>(cap > 0 ? cap : 1), '\x7f');
    const int n = base64_decode(bytes(in), static_cast<int>(in.size()), reinterpret_cast<unsigned char*>(&out[0]), cap);
    return out.substr(0, static_cast<size_t>(n));
}

TEST(Base64, TheStandardGroups)
{
    struct Case {
        const char* plain;
        const char* coded;
    } cases[] = {{"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="}, {"", ""}, {"Many hands", "TWFueSBoYW5kcw=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(encode(c.plain, 64), c.coded);
        EXPECT_EQ(decode(c.coded, 64), c.plain);
    }
}

TEST(Base64, CapsKeepOneByteUnused)
{
    struct Case {
        const char* what;
        bool encoding;
        const char* in;
        int cap;
        const char* out;
    } cases[] = {
        {"encode three bytes, cap 4", true, "Man", 4, ""},
        {"encode three bytes, cap 5", true, "Man", 5, "TWFu"},
        {"encode six bytes, cap 8", true, "ManMan", 8, "TWFu"},
        {"encode six bytes, cap 9", true, "ManMan", 9, "TWFuTWFu"},
        {"decode four characters, cap 3", false, "TWFu", 3, ""},
        {"decode four characters, cap 4", false, "TWFu", 4, "Man"},
        {"decode one padded group, cap 1", false, "TQ==", 1, ""},
        {"decode one padded group, cap 2", false, "TQ==", 2, "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.encoding ? encode(c.in, c.cap) : decode(c.in, c.cap), c.out);
    }
}

TEST(Base64, DecodingSkipsPaddingLineBreaksAndForeignCharacters)
{
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"line breaks", "TWFu\r\nTWFu\n", "ManMan"},
        {"two = end with one byte", "TWFuTQ==", "ManM"},
        {"one = ends with two bytes", "TWFuTWE=", "ManMa"},
        {"no padding at all", "TWE", "Ma"},
        {"spaces and a stray =", " T W = F u ", "Man"},
        {"exact length, no terminating zero", std::string("TWFu", 4), "Man"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(c.in, 64), c.out);
    }
}

TEST(Base64, NullBuffersAndNegativeCapsWriteNothing)
{
    unsigned char out[16];
    const unsigned char in[] = "Man";
    EXPECT_EQ(base64_encode(nullptr, 3, out, 16), 0);
    EXPECT_EQ(base64_encode(in, 3, nullptr, 16), 0);
    EXPECT_EQ(base64_encode(in, 3, out, -1), 0);
    EXPECT_EQ(base64_decode(nullptr, 4, out, 16), 0);
    EXPECT_EQ(base64_decode(in, 3, nullptr, 16), 0);
    EXPECT_EQ(base64_decode(in, 3, out, -1), 0);
    EXPECT_EQ(base64_encode(in, 0, out, 16), 0);
}

TEST(Base64, RandomBytesRoundTripAndMatchTheStandardCoder)
{
    std::mt19937 rng(36);
    for (int len = 0; len <= 64; ++len) {
        SCOPED_TRACE(len);
        std::string plain(static_cast<size_t>(len), '\0');
        for (char& ch : plain)
            ch = static_cast<char>(rng() & 0xFF);
        const int expectedLen = 4 * ((len + 2) / 3);
        std::vector<unsigned char> reference(static_cast<size_t>(expectedLen) + 1);
        EVP_EncodeBlock(reference.data(), bytes(plain), len);
        const std::string coded = encode(plain, expectedLen + 1);
        EXPECT_EQ(coded,
                  std::string(reinterpret_cast<const char*>(reference.data()), static_cast<size_t>(expectedLen)));
        EXPECT_EQ(decode(coded, len + 1), plain);
    }
}

}  // namespace
