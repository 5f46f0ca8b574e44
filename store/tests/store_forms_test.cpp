// The plain and encrypted forms of stored XML content.
#include "base/kesta_rsa.h"
#include "base/qolog.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

using namespace storetest;
using qotest::readFile;
using qotest::StderrCapture;
using qotest::writeFile;

// "&<>\"'", some UTF-8 and every printable ASCII character.
std::string awkwardText()
{
    // The byte sequences after "caf" are two, three and four bytes long. A space follows each one
    // because a hex escape takes in every hex digit that comes after it. The text is 116 bytes in
    // all: 21 from here and 95 from the loop.
    std::string s = "&<>\"' caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xA1 ";
    // Stopping at '~' (126) leaves c at 127, which still fits a signed char, so the loop can end.
    for (char c = ' '; c <= '~'; ++c)
        s += c;
    return s;
}

class FormsTest : public StoreFixture {
protected:
    // Files in the temporary-file folder left by a decryption.
    int decryptLeftovers() const
    {
        int n = 0;
        DIR* dir = ::opendir(m_root.path().c_str());
        // With a null dir the condition yields nullptr at once, so readdir is not called and the
        // count stays 0. Searching backwards from position 0 can match at the start of a name
        // only, which makes rfind a prefix test.
        while (const dirent* e = dir ? ::readdir(dir) : nullptr)
            if (std::string(e->d_name).rfind("mxml-desdec-", 0) == 0)
                ++n;
        if (dir)
            ::closedir(dir);
        return n;
    }

    // Saves text under name as a plain file and encrypts it into enc.
    void encryptedStore(const std::string& name, const std::string& text)
    {
        // A key must already be in place, so both callers run useFreshRsaKey first. The plain copy
        // is unlinked at the end, which leaves the encrypted file as the one entry a listing can
        // find.
        CTestStore plain(Kind::Mxml);
        plain.setText(text);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_EQ(plain.saveStore("plain"), 0);
        ASSERT_EQ(kesta_rsa_encryptfile(stored("plain").c_str(), nullptr, stored(name).c_str()), 0);
        ::unlink(stored("plain").c_str());
    }
};

TEST_F(FormsTest, SavedDocumentRoundTripsAndCarriesItsKeysInOrder)
{
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"markup and quotes", awkwardText()},
        {"64 KiB attribute", std::string(64 * 1024, 'x') + awkwardText()},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestStore out(Kind::Mxml);
        out.setText(c.text);
        ASSERT_EQ(out.saveStore("office"), 0);

        const std::string file = readFile(stored("office"));
        EXPECT_EQ(file.rfind("<?xml version=\"1.0\"?>", 0), 0u) << file.substr(0, 60);
        // The search covers the whole file, text included, so no case text may contain this word.
        EXPECT_EQ(file.find("encoding"), std::string::npos);
        // One unbroken string checks the presence of the three keys, their values and their order
        // together.
        EXPECT_NE(file.find("<data port=\"manport\" type=\"pingtype\" version=\"1.0\""), std::string::npos)
            << file.substr(0, 120);

        CTestStore in(Kind::Mxml);
        ASSERT_EQ(in.loadStore("office"), 0);
        EXPECT_EQ(in.m_text, c.text);
        EXPECT_EQ(in.m_loadedType, "pingtype");
        EXPECT_EQ(in.m_loadedVersion, "1.0");

        // The second trip goes through a file at a free path instead of a stored name. The name
        // comes from the argument of deserialize, and the transfer file must match the saved one
        // byte for byte.
        const std::string transfer = m_root / "transfer";
        ASSERT_EQ(in.serialize(transfer.c_str()), 0);
        CTestStore back(Kind::Mxml);
        ASSERT_EQ(back.deserialize(transfer.c_str(), "moved"), 0);
        EXPECT_EQ(back.m_text, c.text);
        EXPECT_STREQ(back.getStoreNamePtr(), "moved");
        EXPECT_EQ(readFile(transfer), file);
    }
}

TEST_F(FormsTest, AnUnregisteredPortWritesAnEmptyPortKey)
{
    // Port 0 replaces the fixture's usual port. The key is still written, with an empty value, so
    // the set and order of keys do not change.
    CTestStore out(Kind::Mxml, 0);
    out.setText("x");
    ASSERT_EQ(out.saveStore("global"), 0);
    EXPECT_NE(readFile(stored("global")).find("<data port=\"\" type=\"pingtype\" version=\"1.0\""), std::string::npos);
}

TEST_F(FormsTest, LoadingAcceptsTheDeclarationWithAnEncoding)
{
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"with encoding", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data type=\"t\"><item text=\"a\"/></data>\n"},
        {"without declaration", "<data type=\"t\" version=\"2\"><item text=\"a\"/></data>"},
        {"data nested deeper", "<?xml version=\"1.0\"?><wrap><x/><data><item text=\"a\"/></data></wrap>"},
    };
    // The documents also differ in their keys: the first has no version and the third has none at
    // all on data. Each must still give the text "a", wherever data stands in the tree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plant(Kind::Mxml, "f", c.text);
        CTestStore in(Kind::Mxml);
        EXPECT_EQ(in.loadStore("f"), 0);
        EXPECT_EQ(in.m_text, "a");
    }
}

// The header is the 12 characters of the tag plus a newline. With "\r\n" the thirteenth byte is
// the carriage return, so the answer is 0; bytes after the thirteenth make no difference.
TEST_F(FormsTest, EncryptedHeaderIsTheThirteenBytesExactly)
{
    struct Case {
        const char* what;
        std::string content;
        bool relative;
        int expected;
    } cases[] = {
        {"header only", "<encrypted/>\n", false, 1},
        {"header and more", "<encrypted/>\nxyz", false, 1},
        {"twelve bytes", "<encrypted/>", false, 0},
        {"carriage return", "<encrypted/>\r\n", false, 0},
        {"plain document", "<?xml version=\"1.0\"?><data/>", false, 0},
        {"empty", "", false, 0},
        {"relative path", "<encrypted/>\n", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(m_root / "probe", c.content);
        if (c.relative) {
            char cwd[4096];
            // The old folder is kept because chdir affects the whole process, and later tests
            // would otherwise run inside m_root.
            ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
            ASSERT_EQ(::chdir(m_root.path().c_str()), 0);
            // The content is a valid header and the name resolves from here, so the 0 comes from
            // the path being relative. EXPECT, unlike ASSERT, lets a mismatch still reach the
            // chdir back.
            EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile("probe"), c.expected);
            ASSERT_EQ(::chdir(cwd), 0);
        } else {
            EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile((m_root / "probe").c_str()), c.expected);
        }
    }
    EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile(nullptr), 0);
    EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile((m_root / "missing").c_str()), 0);
    writeFile(m_root / "probe", "<encrypted/>\n");
    // The target answers 1 when asked directly, as in the "header only" case, so a 0 here is due
    // to the link.
    ASSERT_EQ(::symlink((m_root / "probe").c_str(), (m_root / "link").c_str()), 0);
    EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile((m_root / "link").c_str()), 0);
}

TEST_F(FormsTest, EncryptedFileLoadsListsAndIsSavedPlain)
{
    useFreshRsaKey(m_root / "key.pem");
    encryptedStore("secret", awkwardText());

    CTestStore in(Kind::Mxml);
    ASSERT_EQ(in.loadStore("secret"), 0);
    EXPECT_EQ(in.m_text, awkwardText());
    int encrypted = 0;
    EXPECT_STREQ(in.getStoreNamePtr(&encrypted), "secret");
    EXPECT_EQ(encrypted, 1);
    EXPECT_EQ(decryptLeftovers(), 0);

    ASSERT_EQ(in.listStore(), 0);
    ASSERT_EQ(in.getListSize(), 1);
    qostore_list_unit unit;
    ASSERT_EQ(in.getListUnit(0, &unit), 0);
    EXPECT_STREQ(unit.name, "secret");
    EXPECT_EQ(unit.encrypt_flag, 1);

    // The raw-file kind never tests the header.
    CTestStore raw(Kind::File);
    ASSERT_EQ(raw.listStore(), 0);
    ASSERT_EQ(raw.getListUnit(0, &unit), 0);
    EXPECT_EQ(unit.encrypt_flag, 0);

    // Saving does not keep the encrypted form: the file loses its header and the object's flag
    // drops from 1 to 0.
    ASSERT_EQ(in.saveStore("secret"), 0);
    EXPECT_EQ(CStoreOBJ_base::isRsaEncrypedFile(stored("secret").c_str()), 0);
    EXPECT_STREQ(in.getStoreNamePtr(&encrypted), "secret");
    EXPECT_EQ(encrypted, 0);
}

TEST_F(FormsTest, UndecryptableFilesFailWithStep21AndLeaveNothing)
{
    useFreshRsaKey(m_root / "key.pem");
    encryptedStore("good", "some content");
    const std::string good = readFile(stored("good"));
    struct Case {
        const char* what;
        std::string content;
        bool otherKey;
    } cases[] = {
        {"wrong key", good, true},
        {"truncated block", good.substr(0, good.size() - 7), false},
        {"header only", "<encrypted/>\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(stored("bad"), c.content);
        // The file was encrypted with key.pem, so another key makes sound content unreadable. The
        // first key is put back at the end of the round, so that the later cases fail through
        // their content and not through the key.
        if (c.otherKey)
            useFreshRsaKey(m_root / "other.pem");
        CTestStore in(Kind::Mxml);
        in.setText("previous");
        const Outcome o = run("loadStore", [&] { return in.loadStore("bad"); });
        EXPECT_EQ(o.ret, -1);
        // Two numbers are in play: the content loader logs 21, while loadStore reports the failure
        // as its own step 101.
        EXPECT_EQ(o.step, 101);
        EXPECT_NE(o.log.find("load xml content fail!(name=bad, ret=21)"), std::string::npos) << o.log;
        EXPECT_EQ(in.isOBJValid(), 0);
        // A failed load does not fall back to the earlier content; "previous" must be gone.
        EXPECT_EQ(in.m_text, "");
        EXPECT_EQ(decryptLeftovers(), 0);
        if (c.otherKey)
            useFreshRsaKey(m_root / "key.pem");
    }
}

TEST_F(FormsTest, MalformedDocumentsFailQuietlyAndLeaveTheObjectEmpty)
{
    std::string garbage;
    // Since 167 is odd, 256 rounds give every byte value once, starting 13, 180, 91. The 4096
    // bytes hold each value 16 times, NUL included, and are the same in every run.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 167 + 13) & 0xFF);
    std::string deep;
    // Code that recursed once per level would need 200,000 stack frames to parse or free this
    // tree.
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    std::string deepClosed = deep;
    for (int i = 0; i < 200000; ++i)
        deepClosed += "</a>";
    struct Case {
        const char* what;
        std::string content;
        // Step 101 means the text could not be parsed; 102 means it parsed but holds no data
        // element.
        int step;
    } cases[] = {
        {"empty", "", 101},
        {"truncated", "<?xml version=\"1.0\"?><data port=\"manport\" type=\"ping", 101},
        {"mismatched tags", "<?xml version=\"1.0\"?><data><item text=\"a\"></data></item>", 101},
        {"binary garbage", garbage, 101},
        {"200,000 deep and open", deep, 101},
        {"200,000 deep, no data", deepClosed, 102},
        {"no data", "<?xml version=\"1.0\"?><other><item text=\"a\"/></other>", 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plant(Kind::Mxml, "bad", c.content);
        // Quiet areas: nothing at all reaches standard error.
        for (const char* v : {"STOREOBJ_DBGLEVEL", "STORELIST_DBGLEVEL", "STORELOAD_DBGLEVEL", "STORESAVE_DBGLEVEL"})
            ::unsetenv(v);
        {
            // The scope ends the capture before run gathers the log of the second load. The
            // variables are unset in every round because the end of the previous round turned one
            // on.
            CTestStore in(Kind::Mxml);
            in.setText("previous");
            StderrCapture capture;
            EXPECT_EQ(in.loadStore("bad"), -1);
            EXPECT_EQ(capture.take(), "");
            EXPECT_EQ(in.isOBJValid(), 0);
            EXPECT_EQ(in.m_text, "");
            EXPECT_TRUE(in.m_events.empty());
        }
        // With the area on, the parser's complaints are log lines of the store.
        ::setenv("STOREOBJ_DBGLEVEL", "wrn", 1);
        CTestStore in(Kind::Mxml);
        const Outcome o = run("loadStore", [&] { return in.loadStore("bad"); });
        EXPECT_EQ(o.step, c.step);
        std::string rest = o.log;
        // Each round looks at the first line and then cuts it off. A log line has its first '(' at
        // index 3, so a parser message printed directly would stand out.
        for (size_t at; (at = rest.find('\n')) != std::string::npos; rest.erase(0, at + 1))
            EXPECT_EQ(rest.find('('), 3u) << "not a log line: " << rest.substr(0, at);
    }
}

TEST_F(FormsTest, DocumentWriterSteps)
{
    // The declaration is an element whose name includes the question marks, and the real root is
    // its child. Deleting doc at the end frees both.
    mxml_node_t* doc = mxmlNewElement(MXML_NO_PARENT, "?xml version=\"1.0\"?");
    mxmlNewElement(doc, "data");
    EXPECT_EQ(CStoreOBJ_base::saveMxmlContent(nullptr, stdout), -1);
    // The cast picks the FILE* overload; a bare nullptr would fit the path overload equally well.
    EXPECT_EQ(CStoreOBJ_base::saveMxmlContent(doc, static_cast<FILE*>(nullptr)), -1);
    EXPECT_EQ(CStoreOBJ_base::loadMxmlContent(static_cast<FILE*>(nullptr)), nullptr);

    const std::string missing = m_root / "no-such-folder/doc.xml";
    const Outcome o = run("saveMxmlContent", [&] { return CStoreOBJ_base::saveMxmlContent(doc, missing.c_str()); });
    EXPECT_EQ(o.ret, -1);
    // The log gives the last part of the path, not the folder.
    EXPECT_NE(o.log.find("save xml content fail!(name=doc.xml, ret=21)"), std::string::npos) << o.log;

    const std::string path = m_root / "doc.xml";
    // The old text has 48 bytes and the new document 30, so writing without truncation would leave
    // 18 old bytes at the end.
    writeFile(path, "old content that is longer than the new document");
    ASSERT_EQ(CStoreOBJ_base::saveMxmlContent(doc, path.c_str()), 0);
    EXPECT_EQ(readFile(path), "<?xml version=\"1.0\"?><data />\n");
    EXPECT_NE(::access((path + ".tmp").c_str(), F_OK), 0);
    mxmlDelete(doc);
}

}  // namespace
