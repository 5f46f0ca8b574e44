// The transfer tests' records, the FTP and HTTP ones side by side, one case
// table per behaviour: a setup with a password is not written without a
// usable key, the line rates of a result are optional, and the status
// caption of a result.
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/tests/support/IpKindSamples.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::CXmlDoc;

// Puts the FTP and HTTP records through the same checks by wrapping their differently named
// functions in lambdas of one signature, so that a single loop body serves both kinds. The setups
// are saved while the key file is unusable, the results are read back after their rate attributes
// are removed, and the captions are worked out from flags and a step. The fixture adds nothing to
// its base, and only the key test uses it, for its file root; the other two tests work in memory.
class TransferXml : public iptest::CRecordsFixture {};

TEST_F(TransferXml, WithoutAUsableKeyASetupWithAPasswordIsNotWritten)
{
    std::filesystem::create_directories(at("home/kesta/etc"));
    // The key file is present with 32 bytes but has mode 0644, and the saves must take it as
    // unusable. The chmod after it sets the mode exactly, because the umask can narrow the mode
    // given at creation.
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    const struct {
        const char* kind;
        const char* element;
        const char* attr;
        const char* secret;
        // The setup saved, with its password or with it empty.
        std::function<int(mxml_node_t*, bool withPassword)> save;
        // Printed when the save with the empty password fails.
        const char* emptyNeedsNoKey;
    } kinds[] = {
        {"FTP download", "ftpgetsetup", "password", iptest::ftp::kSecret,
         [](mxml_node_t* node, bool withPassword) {
             // Each call starts from a new sample, so a password emptied in one call does not
             // carry over to the next.
             stIPC_FTPGET_setup s = iptest::ftp::downloadSetup();
             if (!withPassword)
                 s.set_password("");
             return mxml_save_ftpgetsetup_v1(node, &s);
         },
         "an empty password needs no key"},
        {"browser", "browser", "proxy-pass", iptest::http::kProxySecret,
         [](mxml_node_t* node, bool withPassword) {
             // For the browser the secret is the proxy password, so that is the field emptied here
             // and the attribute looked up below.
             stIPC_BROWSER_setup s = iptest::http::browserSetup();
             if (!withPassword)
                 s.set_proxy_pass("");
             return mxml_save_browsersetup_v1(node, &s);
         },
         "no login needs no key"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CXmlDoc doc;
        // The refusal is checked three ways: the return code, the attribute, and the secret
        // anywhere in the document's text, in case it ended up under another name.
        EXPECT_EQ(-1, k.save(doc.root(), true));
        EXPECT_EQ(nullptr, doc.attr(k.element, k.attr));
        EXPECT_EQ(std::string::npos, doc.text().find(k.secret));
        // A second document keeps leftovers of the refused save out of this one. The key is still
        // unusable, so the 0 shows that it is not needed when there is no password.
        CXmlDoc other;
        EXPECT_EQ(0, k.save(other.root(), false)) << k.emptyNeedsNoKey;
    }
}

TEST(TransferResultXml, TheLineRatesAreOptional)
{
    // Stays alive to the end of the test, so the expected blocks, the saves and the loads all run
    // in the same zone.
    iptest::http::CZone utc("UTC");
    const auto ftpWant = [] {
        stIPC_FTPGET_result expected = iptest::ftp::stored(iptest::ftp::measured());
        // Pointers to the setters, all of one type, let a loop clear the rate fields. The list is
        // shorter than the attributes removed below, so a sample that fills another rate field
        // needs its setter added here.
        for (auto set : {&stIPC_FTPGET_result::set_with_rx_linerate, &stIPC_FTPGET_result::set_ln_rx_cur,
                         &stIPC_FTPGET_result::set_ln_rx_min, &stIPC_FTPGET_result::set_ln_rx_max,
                         &stIPC_FTPGET_result::set_ln_rx_avg, &stIPC_FTPGET_result::set_ln_tx_cur})
            (expected.*set)(0);
        return bytes(expected);
    };
    const auto httpWant = [] {
        stIPC_HTTPGET_result want = iptest::http::stored(iptest::http::measured());
        // Clears a byte range instead of single fields: from the receive rate flag up to, but not
        // including, byte 160. Rate fields moved outside that range would need a new bound.
        for (uint32_t at = stIPC_HTTPGET_result::with_rx_linerate_offset; at < 160; ++at)
            want.wire[at] = 0;
        return bytes(want);
    };
    const struct {
        const char* kind;
        const char* element;
        std::function<int(mxml_node_t*)> save;
        // The result read back, or nothing when the read fails.
        std::function<std::vector<uint8_t>(mxml_node_t*)> load;
        // Worked out once while the table is built, from the sample in its stored form with the
        // rates cleared.
        std::vector<uint8_t> want;
    } kinds[] = {
        {"FTP", "ftpgetresult",
         [](mxml_node_t* node) {
             const stIPC_FTPGET_result r = iptest::ftp::measured();
             return mxml_save_ftpgetresult_v1(node, &r);
         },
         [](mxml_node_t* node) {
             stIPC_FTPGET_result back;
             // An empty vector stands for a failed read, so the loop can tell a failure from a
             // block with wrong bytes.
             return mxml_load_ftpgetresult_v1(node, &back) == 0 ? bytes(back) : std::vector<uint8_t>{};
         },
         ftpWant()},
        {"HTTP", "httpgetresult",
         [](mxml_node_t* node) {
             const stIPC_HTTPGET_result full = iptest::http::measured();
             return mxml_save_httpgetresult_v1(node, &full);
         },
         [](mxml_node_t* node) {
             stIPC_HTTPGET_result r;
             return mxml_load_httpgetresult_v1(node, &r) == 0 ? bytes(r) : std::vector<uint8_t>{};
         },
         httpWant()},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CXmlDoc doc;
        // The save writes the complete result first; taking attributes away afterwards leaves a
        // document that differs in nothing but the rates.
        ASSERT_EQ(0, k.save(doc.root()));
        for (const char* attr :
             {"with_rx_linerate", "ln_rx_cur", "ln_rx_min", "ln_rx_max", "ln_rx_avg", "with_tx_linerate", "ln_tx_cur",
              "ln_tx_min", "ln_tx_max", "ln_tx_avg", "with_linerate"})
            mxmlElementDeleteAttr(doc.find(k.element), attr);
        const std::vector<uint8_t> back = k.load(doc.root());
        ASSERT_FALSE(back.empty()) << "the read succeeds";
        EXPECT_EQ(k.want, back);
    }
}

TEST(TransferHtml, TheStatusCaption)
{
    struct SCase {
        int abort, down, error, overall;
        const char* text;
    };
    const struct {
        const char* kind;
        // The rows clear one flag after the other and so fix the precedence: abort, connection
        // down, connection error, then the step. In {1, 1, 1, 6} the step alone would give "PASS",
        // but the abort flag wins.
        std::vector<SCase> cases;
        // The captions a result with the flags and the step gets.
        std::function<std::vector<std::string>(const SCase&)> captions;
        // Checks that fit only one kind, run after its rows. A kind without any still needs an
        // empty lambda, since calling an empty std::function throws.
        std::function<void()> extra;
    } kinds[] = {
        {"FTP download and upload",
         {{1, 1, 1, 6, "Test Abort"},
          {0, 1, 1, 6, "Error: Connection Down!"},
          {0, 0, 1, 6, "Error: Connection Error!"},
          {0, 0, 0, 6, "PASS"},
          {0, 0, 0, 5, "FAILED"},
          {0, 0, 0, 3, "&nbsp;"}},
         [](const SCase& c) {
             // One upload result goes to both caption functions, which works only as long as its
             // pointer is also accepted by the download one.
             stIPC_FTPPUT_result r;
             r.set_flag_abort(c.abort);
             r.set_flag_conndown(c.down);
             r.set_flag_connerror(c.error);
             r.set_overall_step(c.overall);
             // The "?" shows up as a wrong caption if a function returns 0 without writing its
             // text.
             char get[KESTA_CAPTION_SIZE] = "?", put[KESTA_CAPTION_SIZE] = "?";
             EXPECT_EQ(0, _ftpget_overall_to_caption(&r, get));
             EXPECT_EQ(0, _ftpput_overall_to_caption(&r, put));
             return std::vector<std::string>{get, put};
         },
         [] {
             char text[KESTA_CAPTION_SIZE];
             EXPECT_EQ(-1, _ftpget_overall_to_caption(nullptr, text));
             // The connection flag lives in memory only: read back, the
             // result shows its overall step.
             stIPC_FTPGET_result down = iptest::ftp::measured();
             down.set_flag_conndown(1);
             _ftpget_overall_to_caption(&down, text);
             EXPECT_STREQ("Error: Connection Down!", text);
             CXmlDoc doc;
             ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &down));
             // The load goes into the same object whose flag was set, so it has to reset the flag
             // and not just fill in what the file holds. The caption then changes from the
             // connection error to "PASS".
             ASSERT_EQ(0, mxml_load_ftpgetresult_v1(doc.root(), &down));
             _ftpget_overall_to_caption(&down, text);
             EXPECT_STREQ("PASS", text);
         }},
        {"HTTP get",
         {{1, 1, 1, 6, "Test Abort"},
          {0, 1, 1, 6, "Error: Connection Down!"},
          {0, 0, 1, 6, "Error: Connection Error!"},
          {0, 0, 0, 6, "PASS"},
          {0, 0, 0, 5, "FAILED"},
          {0, 0, 0, 4, "In Progress..."},
          {0, 0, 0, 3, "&nbsp;"}},
         [](const SCase& c) {
             // The HTTP result names its connection flags differently, but their precedence is the
             // same. Its table also has a row for step 4, "In Progress...", which the FTP table
             // does not.
             stIPC_HTTPGET_result r;
             r.set_flag_abort(c.abort);
             r.set_err_connectdown(c.down);
             r.set_err_connecterr(c.error);
             r.set_overall_step(c.overall);
             char text[KESTA_CAPTION_SIZE] = "?";
             EXPECT_EQ(0, _httpget_overall_to_caption(&r, text));
             return std::vector<std::string>{text};
         },
         [] {}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        for (const SCase& c : k.cases) {
            SCOPED_TRACE(c.text);
            // FTP gives two captions per row and HTTP one, and each must match. The comparison is
            // with a std::string, so it is by content and not by pointer.
            for (const std::string& caption : k.captions(c))
                EXPECT_EQ(c.text, caption);
        }
        k.extra();
    }
}

}  // namespace
