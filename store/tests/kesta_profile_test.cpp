// The profile base: where profiles and their file-manager copies lie, the
// names a profile may not bear, the report frame, the list order and the
// copies that follow a profile through save, rename and delete.
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaSettingStores.h"
#include "store/KestaStore_Profile.h"
#include "store/StoreNames.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using kestatest::KestaFixture;
using kestatest::listed;
using qotest::readFile;
using qotest::writeFile;
using storetest::exists;

// A ping setup of the management port whose content is one text.
class CPingSetup : public CKestaStore_Profile {
public:
    CPingSetup() : CKestaStore_Profile(1002) {}
    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;
    int getStoreType() override { return 10102; }
    int onInitImpl() override
    {
        m_text = "built-in";
        return 0;
    }
    int onCleanOBJMembers() override
    {
        m_text.clear();
        return 0;
    }
    int onLoadImpl(mxml_node_t* data, const char*, const char*, const char*) override
    {
        mxml_node_t* e = mxmlFindElement(data, data, "ping", "text", nullptr, MXML_DESCEND);
        m_text = e ? mxmlElementGetAttr(e, "text") : "";
        return 0;
    }
    int onSaveImpl(mxml_node_t* data, const char*) override
    {
        mxmlElementSetAttr(mxmlNewElement(data, "ping"), "text", m_text.c_str());
        return 0;
    }
    int getDocTitle(char* out) override
    {
        std::snprintf(out, 512, "%s", m_title.c_str());
        return m_title.empty() ? -1 : 0;
    }
    int onDumpImpl_body(FILE* out, const char*) override
    {
        // The detached form's test holds the copy here until it lets go.
        char go;
        if (m_holdFd >= 0 && ::read(m_holdFd, &go, 1) != 1)
            return 0;
        std::fprintf(out, "<p>%s</p>\n", m_text.c_str());
        return 0;
    }
    int isForkFmanChild() override { return m_detached; }

    std::string m_text;
    std::string m_title;
    int m_detached = 0;
    int m_holdFd = -1;
};

class KestaProfileTest : public KestaFixture {
protected:
    // The ping setup in place as a page leaves it.
    static void edit(CPingSetup& p, const std::string& text)
    {
        p.m_text = text;
        p.forceOBJValid(1);
    }
    std::string mirror(const std::string& module = "kesta") const
    {
        return at("home/fileman/" + module + "/kesta-prof/manport/ipping-setup");
    }
};

TEST_F(KestaProfileTest, ProfilesAndTheirCopiesLieUnderTheModuleAndPortAndTypeKeys)
{
    struct Case {
        const char* what;
        const char* module;  // null: no store manager
        bool portZero;
        const char* stored;  // relative to the root
        const char* fman;
    };
    const Case cases[] = {
        {"platform, port 0", "kesta", true, "home/kesta/kesta-prof/kestaglobal-setting/N", "home/fileman/kesta"},
        {"module, port 0", "2g5", true, "home/2g5/kesta-prof/kestaglobal-setting/N", "home/fileman/2g5"},
        {"module, management port", "2g5", false, "home/2g5/kesta-prof/manport/ipping-setup/N", "home/fileman/2g5"},
        {"no manager", nullptr, false, "home/kesta-prof/manport/ipping-setup/N", "home/fileman"},
        {"an empty module name", "", true, "home/kesta-prof/kestaglobal-setting/N", "home/fileman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useModule(c.module);
        if (!c.module) {
            CStoreManager_base::registerPortMAP(1002, "manport", "");
            CStoreManager_base::registerTypeMAP(10102, "ipping-setup", "");
        }
        CKestaProfile_Global global;
        CPingSetup ping;
        CKestaStore_Profile& p = c.portZero ? static_cast<CKestaStore_Profile&>(global) : ping;
        char path[256];
        ASSERT_EQ(0, p.getAbsSavePath("N", path));
        EXPECT_EQ(at(c.stored), path);
        ASSERT_EQ(0, p.getFmanPath(path));
        EXPECT_EQ(at(c.fman), path);
        ASSERT_EQ(0, p.initDefault());
        ASSERT_EQ(0, p.saveStore("N"));
        EXPECT_TRUE(exists(at(c.stored)));
        char save[256];
        p.getSavePath(save);
        EXPECT_TRUE(exists(at(c.fman) + "/" + save + "/N.html"));
    }
}

TEST_F(KestaProfileTest, NamesEndingLikeACompanionAreRefused)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"a.html", false}, {"report.pdf", false}, {"x_files", false}, {"job.jobId", false}, {".html", true},
        {"a.HTML", true},  {".pdf", true},        {"_files", true},   {"office", true},     {"a.html.x", true},
    };
    CPingSetup p;
    std::filesystem::create_directories(at("home/kesta/kesta-prof/manport/ipping-setup"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.accepted ? 1 : 0, p.isValidListName(c.name, 0));
        // A stored file of that name is never listed, nor can a profile be
        // renamed to it.
        writeFile(at("home/kesta/kesta-prof/manport/ipping-setup/") + c.name, "");
    }
    EXPECT_EQ(1, p.isValidListName(nullptr, 1));
    ASSERT_EQ(0, p.listStore());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.accepted, p.posListUnit(c.name, 0) >= 0);
    }
    edit(p, "x");
    ASSERT_EQ(0, p.saveStore("office2"));
    const storetest::Outcome o = storetest::runLogged("renameStore", [&] { return p.renameStore("office2", "b.pdf"); });
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(12, o.step);
}

TEST_F(KestaProfileTest, TheReportFrameWithoutTitleOrBody)
{
    CPingSetup p;
    p.m_text = "unused";
    ASSERT_EQ(0, p.initDefault());
    // The base's body is empty; this class writes its text.
    const std::string expected = "<html lang='en'>\n"
                                 "<!-- StorePort=\"manport\" StoreType=\"ipping-setup\" StoreName=\"Default\" --!>\n"
                                 "<head>\n"
                                 "\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
                                 "\t<title>Title Not Specified!</title>\n"
                                 "</head>\n"
                                 "<body>\n"
                                 "<p>built-in</p>\n"
                                 "</body>\n"
                                 "</html>\n";
    EXPECT_EQ(expected, reportInto(p, "r1.html"));

    // A setting record brings neither title nor body.
    CKestaProfile_Global g;
    ASSERT_EQ(0, g.initDefault());
    const std::string report = reportInto(g, "r2.html");
    EXPECT_NE(std::string::npos, report.find("\t<title>Title Not Specified!</title>\n"));
    EXPECT_NE(std::string::npos, report.find("<body>\n</body>\n</html>\n"));
    EXPECT_NE(std::string::npos, report.find("StorePort=\"\" StoreType=\"kestaglobal-setting\" StoreName=\"Default\""));
}

TEST_F(KestaProfileTest, ListsBeginWithTheDefaultAndTheLastConfiguration)
{
    CPingSetup p;
    // Not built yet: sorting leaves it alone.
    EXPECT_EQ(0, p.onStoreEV_listed());
    EXPECT_FALSE(p.isLISTValid());
    EXPECT_EQ(0, p.getListSize());

    ASSERT_EQ(0, p.listStore());
    EXPECT_EQ((std::vector<std::string>{"Default"}), listed(p));

    std::filesystem::create_directories(at("home/kesta/kesta-prof/manport/ipping-setup"));
    for (const char* name : {"zeta", "Last configuration", "Alpha", "Default", "beta"})
        writeFile(at("home/kesta/kesta-prof/manport/ipping-setup/") + name, "");
    ASSERT_EQ(0, p.listStore());
    EXPECT_EQ((std::vector<std::string>{"Default", "Last configuration", "Alpha", "beta", "zeta"}), listed(p));
    // The positions follow the order.
    EXPECT_EQ(2, p.posListUnit("Alpha", 0));
    EXPECT_EQ(0, p.posListUnit(nullptr, 1));
    EXPECT_EQ(4, p.posListUnit("zeta", 0));
}

TEST_F(KestaProfileTest, TheCopyFollowsTheProfileThroughSaveRenameAndDelete)
{
    CPingSetup p;
    edit(p, "office text");
    ASSERT_EQ(0, p.saveStore("office"));
    const std::string copy = readFile(mirror() + "/office.html");
    EXPECT_NE(std::string::npos, copy.find("StoreName=\"office\""));
    EXPECT_NE(std::string::npos, copy.find("<p>office text</p>"));
    EXPECT_EQ(copy, reportInto(p, "again.html"));
    EXPECT_FALSE(exists(mirror() + "/office.jobId"));

    // A later save replaces the copy.
    edit(p, "newer text");
    ASSERT_EQ(0, p.saveStore("office"));
    EXPECT_NE(std::string::npos, readFile(mirror() + "/office.html").find("<p>newer text</p>"));

    // Rename takes the companions that exist along; a link is moved, not
    // followed.
    writeFile(at("outside.pdf"), "outside");
    ASSERT_EQ(0, ::symlink(at("outside.pdf").c_str(), (mirror() + "/office.pdf").c_str()));
    ASSERT_EQ(0, p.renameStore("office", "lab"));
    EXPECT_EQ((std::vector<std::string>{"lab.html", "lab.pdf"}), namesIn(mirror()));
    EXPECT_EQ("outside", readFile(at("outside.pdf")));

    std::filesystem::create_directories(mirror() + "/lab_files/inner");
    writeFile(mirror() + "/lab_files/inner/img.png", "png");
    writeFile(mirror() + "/lab.jobId", "job");
    writeFile(mirror() + "/labx.html", "another name's copy");
    ASSERT_EQ(0, p.deleteStore("lab"));
    EXPECT_EQ((std::vector<std::string>{"labx.html"}), namesIn(mirror()));
    EXPECT_EQ("outside", readFile(at("outside.pdf")));
}

TEST_F(KestaProfileTest, AMirrorFolderThatCannotBeMadeLeavesTheSaveSuccessful)
{
    // A plain file stands where the file-manager tree would begin.
    std::filesystem::create_directories(at("home"));
    writeFile(at("home/fileman"), "in the way");
    CPingSetup p;
    edit(p, "kept");
    ASSERT_EQ(0, p.saveStore("office"));
    EXPECT_TRUE(exists(at("home/kesta/kesta-prof/manport/ipping-setup/office")));
    EXPECT_EQ("in the way", readFile(at("home/fileman")));
    // Rename and delete go on without their copies as well.
    EXPECT_EQ(0, p.renameStore("office", "lab"));
    EXPECT_EQ(0, p.deleteStore("lab"));
    EXPECT_FALSE(exists(at("home/kesta/kesta-prof/manport/ipping-setup/lab")));
}

TEST_F(KestaProfileTest, TheDetachedFormWritesTheCopyWithoutHoldingTheCallerOrLeavingAZombie)
{
    // Orphans of this process come back to it, so the test can wait for
    // the grandchild that writes the copy.
    ASSERT_EQ(0, ::prctl(PR_SET_CHILD_SUBREAPER, 1));
    int hold[2];
    ASSERT_EQ(0, ::pipe(hold));
    CPingSetup p;
    edit(p, "detached");
    p.m_detached = 1;
    p.m_holdFd = hold[0];
    ASSERT_EQ(0, p.saveStore("office"));
    // The save is back while the copy is still held in the grandchild.
    EXPECT_TRUE(exists(at("home/kesta/kesta-prof/manport/ipping-setup/office")));
    EXPECT_FALSE(exists(mirror() + "/office.html"));
    ASSERT_EQ(1, ::write(hold[1], "g", 1));
    int status = -1;
    const pid_t grandchild = ::waitpid(-1, &status, 0);
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_NE(std::string::npos, readFile(mirror() + "/office.html").find("<p>detached</p>"));
    // The intermediate child was reaped by the save itself.
    EXPECT_EQ(-1, ::waitpid(-1, &status, WNOHANG));
    EXPECT_EQ(ECHILD, errno);
    ::close(hold[0]);
    ::close(hold[1]);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
