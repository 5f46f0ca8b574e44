// The protected form of stored secrets: sealed and opened with the unit's
// key, a text that does not open taken as empty with one warning, plain
// texts of older files passed through, and a key file that is not private
// refused, so that nothing is sealed with it.
#include "store/StoreSecret.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using storetest::runLogged;

// Tests sealing a secret to text and opening it again with a key file that the fixture places,
// through an environment variable, in a temporary folder. No key exists at the start of a test;
// the first seal makes it, unless the test writes its own. The helpers seal a text, or open one
// while capturing the log and counting its warnings. Tests then change the text, the key file or
// its folder between the two steps and check the return value, the output buffer and the log.
class StoreSecret : public ::testing::Test {
protected:
    void SetUp() override { ::setenv(QOSTORE_SECRET_KEYFILE_ENV, key().c_str(), 1); }
    void TearDown() override { ::unsetenv(QOSTORE_SECRET_KEYFILE_ENV); }

    std::string key() const { return m_dir.path() + "/etc/secret.key"; }

    // The checks are EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function
    // that returns a value.
    static std::string seal(const std::string& plain)
    {
        char text[512];
        EXPECT_EQ(0, qostore_secret_seal(plain.data(), plain.size(), text, sizeof text));
        return text;
    }
    struct SOpened {
        int ret;
        std::string plain;
        int warnings;
        std::string log;
    };
    static SOpened open(const std::string& text)
    {
        // Both outputs start with wrong values, so an open that fails without setting them is
        // noticed.
        char plain[256] = "x";
        size_t length = 99;
        int ret = 0;
        const std::string log =
            runLogged(
                "", [&] { return ret = qostore_secret_open(text.c_str(), plain, sizeof plain, &length); }, 1)
                .log;
        // This holds for secrets without zero bytes. Binary secrets must not go through this
        // helper, since strlen would stop at their first zero.
        EXPECT_EQ(std::strlen(plain), length);
        int warnings = 0;
        // Counts each place where the log has "wrn", moving one character past the last hit.
        for (size_t at = log.find("wrn"); at != std::string::npos; at = log.find("wrn", at + 1))
            ++warnings;
        return {ret, std::string(plain, length), warnings, log};
    }
    void writeKey(const std::string& bytes, mode_t mode) const
    {
        ::mkdir((m_dir.path() + "/etc").c_str(), 0700);
        // The mode is set again after writing because the umask can take bits away at creation:
        // under 077 a file asked for as 0644 becomes 0600 and the key would be private after all.
        qotest::writeFile(key(), bytes, mode);
        ::chmod(key().c_str(), mode);
    }

    qotest::TempDir m_dir;
};

TEST_F(StoreSecret, ASealedSecretOpensToItself)
{
    // The bytes C3 A9 are one accented letter in UTF-8. The escape ends before the "t", which is
    // not a hex digit.
    const std::string text = seal("s3cr\xC3\xA9t pass");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(0, text.rfind("enc1:", 0)) << text;
    EXPECT_EQ(std::string::npos, text.find("s3cr"));
    const SOpened opened = open(text);
    EXPECT_EQ(0, opened.ret);
    EXPECT_EQ("s3cr\xC3\xA9t pass", opened.plain);
    EXPECT_EQ(0, opened.warnings) << opened.log;
    EXPECT_EQ(std::string::npos, opened.log.find("s3cr"));
}

TEST_F(StoreSecret, SecretsOfEverySizeARecordHoldsComeBackByteForByte)
{
    for (size_t size : {1u, 16u, 63u, 128u}) {
        SCOPED_TRACE(size);
        // Link keys are bytes: zeros and high bytes included.
        std::string plain(size, '\0');
        // The pattern starts with a zero byte and soon passes 127: index 4 gives 148. At index 7
        // it wraps, as 259 becomes 3.
        for (size_t i = 0; i < size; ++i)
            plain[i] = static_cast<char>(i * 37 % 256);
        char text[512] = "";
        ASSERT_EQ(0, qostore_secret_seal(plain.data(), plain.size(), text, sizeof text));
        // The size function counts the terminator too, so callers can use its answer as the buffer
        // size.
        EXPECT_LE(std::strlen(text) + 1, qostore_secret_sealed_size(size));
        char opened[256] = "";
        size_t length = 0;
        ASSERT_EQ(0, qostore_secret_open(text, opened, sizeof opened, &length));
        // The secret is rebuilt from the returned length, because its first byte is zero and as a
        // C string it would be empty.
        EXPECT_EQ(plain, std::string(opened, length));
    }
}

TEST_F(StoreSecret, NoSecretTextReachesTheLogEvenAtTheDeepestLevel)
{
    const std::string secret = "Zq7-secret-Xw9";
    char text[512] = "";
    const std::string sealLog =
        runLogged(
            "", [&] { return qostore_secret_seal(secret.data(), secret.size(), text, sizeof text); }, 7)
            .log;
    std::string changed = text;
    // Index 8 is the fourth character after the five of the prefix. Swapping between A and B
    // always changes it and keeps it a valid Base64 character, so the text still decodes and fails
    // later.
    changed[8] = changed[8] == 'A' ? 'B' : 'A';
    std::string logs = sealLog;
    // The three texts take the three ways through open: one opens, one fails, and one without the
    // prefix passes as plain.
    for (const std::string& t : {std::string(text), changed, std::string(secret)}) {
        char plain[256];
        size_t length = 0;
        logs += runLogged(
                    "", [&] { return qostore_secret_open(t.c_str(), plain, sizeof plain, &length); }, 7)
                    .log;
    }
    EXPECT_EQ(std::string::npos, logs.find("Zq7")) << logs;
    EXPECT_EQ(std::string::npos, logs.find(std::string(text).substr(5, 16))) << "nor the protected text";
}

TEST_F(StoreSecret, TheFirstSealMakesAPrivateKeyOf32Bytes)
{
    seal("pw");
    struct stat st;
    // With lstat a symbolic link would be seen as a link and fail the next check; stat would
    // follow it.
    ASSERT_EQ(0, ::lstat(key().c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask 07777 also shows the set-id and sticky bits, so none of them may be set.
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ(32, st.st_size);
    const std::string first = qotest::readFile(key());
    seal("pw");
    EXPECT_EQ(first, qotest::readFile(key())) << "the key is kept";
}

TEST_F(StoreSecret, TwoSealsOfOneSecretDiffer)
{
    const std::string a = seal("same");
    const std::string b = seal("same");
    // Equal secrets give different texts, so stored texts cannot be compared to learn whether two
    // secrets are the same.
    EXPECT_NE(a, b);
    EXPECT_EQ("same", open(a).plain);
    EXPECT_EQ("same", open(b).plain);
}

TEST_F(StoreSecret, AProtectedTextThatDoesNotOpenIsEmptyWithOneWarning)
{
    const std::string text = seal("hunter2");
    std::string changed = text;
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    // The cut takes four characters, one whole Base64 group, so the remaining length alone does
    // not give it away. "AAAA" is valid Base64 but decodes to just three bytes.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut", text.substr(0, text.size() - 4)},
        {"one character changed", changed},
        {"the prefix alone", "enc1:"},
        {"not Base64 after the prefix", "enc1:not base64!"},
        {"too short for nonce and tag", "enc1:AAAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SOpened opened = open(c.text);
        EXPECT_EQ(-1, opened.ret);
        EXPECT_EQ("", opened.plain);
        EXPECT_EQ(1, opened.warnings) << opened.log;
        // For the prefix alone the rest is empty, and searching for empty text always succeeds. A
        // byte that the log does not hold is searched for instead.
        EXPECT_EQ(std::string::npos, opened.log.find(c.text.substr(5).empty() ? "\x01" : c.text.substr(5)));
    }
    // Another unit's key.
    ::unlink(key().c_str());
    // With the key file gone the result is the same as for a damaged text: empty, with one
    // warning.
    const SOpened other = open(text);
    EXPECT_EQ("", other.plain);
    EXPECT_EQ(1, other.warnings) << other.log;
}

TEST_F(StoreSecret, PlainTextsOfOlderFilesPassAsTheyAre)
{
    // Only the exact prefix marks a sealed text. Text that looks like Base64, another number and
    // capital letters all come back unchanged.
    for (const std::string plain : {"", "plain-pw", "cGxhaW4=", "enc2:x", "ENC1:x"}) {
        SCOPED_TRACE(plain);
        const SOpened opened = open(plain);
        EXPECT_EQ(0, opened.ret);
        EXPECT_EQ(plain, opened.plain);
        EXPECT_EQ(0, opened.warnings);
    }
    EXPECT_NE(0, ::access(key().c_str(), F_OK)) << "reading plain texts needs no key";
}

TEST_F(StoreSecret, AKeyFileThatIsNotPrivateIsRefused)
{
    // The right size and content, so that in the mode and link cases nothing but the mode or the
    // link can be the cause of the refusal.
    const std::string good(32, 'k');
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"group-readable", [&] { writeKey(good, 0640); }},
        {"mode 0644", [&] { writeKey(good, 0644); }},
        {"readable by others", [&] { writeKey(good, 0604); }},
        {"31 bytes", [&] { writeKey(good.substr(1), 0600); }},
        {"33 bytes", [&] { writeKey(good + "k", 0600); }},
        {"a link to a private key",
         [&] {
             // The real file behind the link is private and 32 bytes long, so the link itself is
             // what gets refused.
             writeKey(good, 0600);
             ::rename(key().c_str(), (key() + ".real").c_str());
             ::symlink((key() + ".real").c_str(), key().c_str());
         }},
        {"a folder",
         [&] {
             ::mkdir((m_dir.path() + "/etc").c_str(), 0700);
             ::mkdir(key().c_str(), 0700);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case; otherwise a link or folder left at the key's path
        // would get in the way of the next key.
        std::filesystem::remove_all(m_dir.path() + "/etc");
        c.make();
        // The buffer starts non-empty, so the check below proves that a failed seal clears it.
        char text[512] = "x";
        const storetest::Outcome sealed = runLogged(
            "", [&] { return qostore_secret_seal("pw", 2, text, sizeof text); }, 1);
        const std::string& log = sealed.log;
        EXPECT_EQ(-1, sealed.ret);
        EXPECT_STREQ("", text) << "nothing to write";
        EXPECT_NE(std::string::npos, log.find("refused")) << log;
    }
}

TEST_F(StoreSecret, NoKeyNoSeal)
{
    // The key's folder cannot be made: a file stands in its place.
    qotest::writeFile(m_dir.path() + "/etc", "not a folder");
    char text[512] = "x";
    EXPECT_EQ(-1, runLogged(
                      "", [&] { return qostore_secret_seal("pw", 2, text, sizeof text); }, 1)
                      .ret);
    EXPECT_STREQ("", text);
    // The prefix and terminator take six of the eight bytes. The blocking file is removed before
    // the call, so the key can be made and the buffer size is left as the reason to fail.
    char small[8] = "x";
    ::unlink((m_dir.path() + "/etc").c_str());
    EXPECT_EQ(-1, qostore_secret_seal("pw", 2, small, sizeof small)) << "too small for the form";
    EXPECT_STREQ("", small);
}

}  // namespace
