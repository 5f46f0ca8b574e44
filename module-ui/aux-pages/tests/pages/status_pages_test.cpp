// The module's init and exit pages over an engine of one port: the init
// page's status while the engine's bring-up runs and after, its flag, the
// status field's place; the exit page's autosave of the first port with its
// HTML copy, and a save that cannot be made, which still lets the shutdown
// go on.
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/tests/pages/support/AuxPagesTest.h"
#include "module-ui/widgets/CGuiProfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

// The program's report library writes a saved profile's HTML copy; here a
// page of the test's own stands for it.
int testSetupReport(int port, FILE* stream)
{
    // Success is 0. fprintf gives the number of characters written or a negative value on failure,
    // which becomes -1.
    return std::fprintf(stream, "<html><body>setup of port %d</body></html>\n", port) > 0 ? 0 : -1;
}
// The comma expression registers the report during static initialisation, before any test runs;
// the constant itself just holds true.
const bool g_profileReport = (CGuiProfile::setSetupReport(testSetupReport), true);

using auxpagestest::CGatedEngine;

constexpr int kStatusId = 101;

CGatedEngine* gated()
{
    // An unchecked cast: it holds as long as the fixture has put a CGatedEngine in the global
    // engine pointer.
    return static_cast<CGatedEngine*>(engine);
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so the tests assert that the file
    // exists before they compare its text.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool regularFile(const std::string& path)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a regular file does not count as one.
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

size_t count(const std::string& text, const std::string& what)
{
    // The search resumes one character after each match, so overlapping matches count: "aa" occurs
    // twice in "aaa".
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string topText(CMainPage* page, bool navigation)
{
    // The buffer starts zeroed, so a page that writes nothing yields an empty string, and the
    // failed check on the return value does not stop the test.
    char buf[64] = {};
    const int shown = navigation ? page->getTopNavigationText(buf, sizeof buf) : page->getTopText(buf, sizeof buf);
    EXPECT_EQ(shown, 1);
    return buf;
}

class StatusPages : public auxpagestest::EnginePages {};

// The gate holds the bring-up until Release, so "Initializing" can be checked without racing the
// engine's own end.
TEST_F(StatusPages, InitShowsInitializingWhileTheEngineRunsThenDoneAndSetsTheFlagOnce)
{
    CMainPage* page = Open(CBrennInitPage::PAGE_ID);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Caption(0), "Tolva 2.5G");
    EXPECT_EQ(topText(page, false), "Init ...");
    EXPECT_EQ(topText(page, true), "Tolva 2.5G System Setting");
    // The page's and the base's posted calls, then two timer seconds.
    EXPECT_TRUE(engine->IsRunning()) << "the page started the bring-up";
    EXPECT_EQ(Caption(kStatusId), "Initializing");
    for (int i = 0; i < 2; ++i) {
        Second();
        EXPECT_EQ(Caption(kStatusId), "Initializing");
    }
    EXPECT_EQ(m_flag, 0);

    gated()->Release();
    // Waits for the real end of the bring-up. The next check then shows that the caption changes
    // through a call to the page, not by the engine itself.
    ASSERT_TRUE(gated()->WaitEnded());
    EXPECT_EQ(Caption(kStatusId), "Initializing") << "nothing shown before the next call";
    Second();
    EXPECT_EQ(Caption(kStatusId), "Done");
    EXPECT_EQ(m_flag, 1);
    // Later calls show "Done" again but leave the flag alone.
    m_flag = 0;
    Second();
    Second();
    EXPECT_EQ(Caption(kStatusId), "Done");
    EXPECT_EQ(m_flag, 0);
    // The calls made before and after the end must not start the bring-up again.
    EXPECT_EQ(gated()->runs(), 1) << "started once";
    EXPECT_EQ(Stack(), std::vector<int>{CBrennInitPage::PAGE_ID}) << "the page opens nothing itself";
}

TEST_F(StatusPages, InitShowsDoneAsSoonAsTheBringUpEndsNotAtTheNextSecond)
{
    ASSERT_NE(Open(CBrennInitPage::PAGE_ID), nullptr);
    Second();
    ASSERT_EQ(Caption(kStatusId), "Initializing");
    gated()->Release();
    ASSERT_TRUE(gated()->WaitEnded());
    // No timer second passes here, so the caption can change only if the end of the bring-up
    // itself brings a call to the page.
    Pump();  // the kit's turn, with no time passing
    EXPECT_EQ(Caption(kStatusId), "Done");
    EXPECT_EQ(m_flag, 1);
}

TEST_F(StatusPages, InitShowsDoneAtItsFirstCallWhenTheEngineEndedBefore)
{
    // Opened before the page exists, so the bring-up passes the gate as soon as the page starts
    // it.
    gated()->Release();
    CBrennInitPage page("init page", &m_flag);
    // Made directly instead of through Open, so the flag can be checked before any posted call has
    // run. Creation alone must start the bring-up, or the wait below would not succeed.
    ASSERT_EQ(1, page.createWindow(0, 0, 640, 440, CBrennInitPage::PAGE_ID, m_frame, WS_VISIBLE, 0));
    ASSERT_TRUE(gated()->WaitEnded());
    EXPECT_EQ(m_flag, 0) << "no call yet";
    Pump();
    char status[32] = {};
    ASSERT_NE(page.getChild(kStatusId), nullptr);
    page.getChild(kStatusId)->getCaption(status, sizeof status);
    EXPECT_STREQ(status, "Done");
    EXPECT_EQ(m_flag, 1);
    // The page is a local object, so its window is ended before the object goes out of scope.
    page.destroyWindow(0);
}

TEST_F(StatusPages, InitKeepsInitializingWhileTheEngineNeverEnds)
{
    ASSERT_NE(Open(CBrennInitPage::PAGE_ID), nullptr);
    testing::internal::CaptureStderr();
    // The gate stays closed, and ten timer seconds stand for "never": the page has no time limit
    // within them after which it gives up or reports done.
    for (int i = 0; i < 10; ++i)
        Second();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Caption(kStatusId), "Initializing");
    EXPECT_EQ(m_flag, 0);
    EXPECT_TRUE(engine->IsRunning());
}

TEST_F(StatusPages, StatusFieldLiesOverTheHeadingsRowAtTheLabelWidth)
{
    // The label width is three tenths of the page width, rounded down: 333 gives 99.9 and so 99.
    // It serves as both the field's offset and its width, so at 333 the field spans 99 to 198.
    const struct {
        int width, label;
    } cases[] = {{100, 30}, {333, 99}, {640, 192}};
    for (const auto& c : cases)
        for (bool init : {true, false}) {
            SCOPED_TRACE(testing::Message() << (init ? "init" : "exit") << " page, width " << c.width);
            std::unique_ptr<CMainPage> page;
            if (init)
                page.reset(new CBrennInitPage("init page", &m_flag));
            else
                page.reset(new CBrennExitPage("exit page", &m_flag));
            ASSERT_EQ(1, page->createWindow(0, 0, c.width, 200, init ? 41101 : 41103, m_frame, WS_VISIBLE, 0));
            RECT client{};
            page->getClientRect(&client);
            ASSERT_EQ(client.right - client.left, c.width);
            // Child 0 is the heading, which takes the full width; the status field lies on top of
            // part of it.
            CWnd* heading = page->getChild(0);
            CWnd* status = page->getChild(kStatusId);
            ASSERT_NE(heading, nullptr);
            ASSERT_NE(status, nullptr);
            RECT h{}, s{};
            heading->getWindowRect(&h);
            status->getWindowRect(&s);
            EXPECT_EQ(h.right - h.left, c.width);
            EXPECT_EQ(h.bottom - h.top, 28);
            // Measured from the heading's edge, so the check does not depend on where the page
            // lies on the screen.
            EXPECT_EQ(s.left - h.left, c.label);
            EXPECT_EQ(s.right - s.left, c.label);
            EXPECT_EQ(s.top, h.top);
            EXPECT_EQ(s.bottom - s.top, 28);
            EXPECT_NE(status->getWindowStyle() & WS_BORDER, 0u);
            EXPECT_EQ(heading->getWindowStyle() & WS_BORDER, 0u);
            // Output from closing the page is captured and dropped. Pump runs inside the capture
            // and before the unique_ptr frees the page, so posted calls still find the object.
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            page->destroyWindow(0);
            Pump();
            testing::internal::GetCapturedStderr();
            testing::internal::GetCapturedStdout();
        }
}

TEST_F(StatusPages, ExitSavesTheFirstPortAsAutosaveWithItsHtmlCopy)
{
    testing::internal::CaptureStdout();
    CMainPage* page = Open(CBrennExitPage::PAGE_ID);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Caption(0), "Tolva 2.5G Save");
    EXPECT_EQ(topText(page, false), "Exit");
    EXPECT_EQ(topText(page, true), "Tolva 2.5G System Setting");
    // Read straight after opening, with no timer second in between, so the save belongs to the
    // opening of the page.
    EXPECT_EQ(Caption(kStatusId), "Saved");
    EXPECT_EQ(m_flag, 1);

    const std::string autosave = ModuleDirectory() + "/ostrum-prof/autosave";
    ASSERT_TRUE(regularFile(autosave));
    // The expected text comes from saving the first port's parameters to a stream, so the file is
    // compared in full without a stored sample.
    std::ostringstream expected;
    ASSERT_TRUE(ppParameterManager[0]->Save(expected, 0));
    EXPECT_EQ(readFile(autosave), expected.str());
    const std::string html = readFile(ModuleDirectory() + "/html-files/ostrum-prof/autosave.html");
    // The report registered at the top of the file writes this tag, so finding it shows that the
    // report's output reached the copy.
    EXPECT_NE(html.find("<html"), std::string::npos) << html.substr(0, 200);
}

TEST_F(StatusPages, ExitThatCannotSaveSaysNotSavedLogsOnceAndStillSetsTheFlag)
{
    const std::string folder = ModuleDirectory() + "/ostrum-prof";
    {
        // A regular file takes the folder's name, so no autosave can be created beneath it. The
        // temporary stream closes at the end of the statement, which puts the text on disk before
        // the page opens.
        std::ofstream(folder) << "in the way";
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ASSERT_NE(Open(CBrennExitPage::PAGE_ID), nullptr);
    // Two more seconds give the page the chance to try or log again; the count of one below shows
    // that it does not.
    Second();
    Second();
    const std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Caption(kStatusId), "Not saved");
    EXPECT_EQ(m_flag, 1) << "the shutdown goes on";
    EXPECT_EQ(count(err, "autosave not saved"), 1u) << err;
    ASSERT_TRUE(regularFile(folder));
    // The file in the way must keep its text: a failed save neither replaces nor empties what it
    // finds there.
    EXPECT_EQ(readFile(folder), "in the way");
}

}  // namespace
