// The WiFi feature's shell answers: the top-bar icon's levels, states,
// show and hide and repaints, its tap (the page or the information dialog),
// the top bar's refresh rule, and the start-up and shut-down pages' row and
// cell of the WiFi port's network setup, down to the saved file's mode.
#include "platform-ui/wifi/KestaWiFiShell.h"
#include "platform-ui/wifi/KestaWiFiWizInfoDlg.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWifiDevInfoIcon.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/shell/tests/support/StorePageHooks.h"
#include "platform-ui/wifi/tests/support/WifiTest.h"
#include "store/features/FeatureBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using wifitest::kPort;

TEST(WiFiIconLevels, QualitiesGiveTheirLevelAndState)
{
    // The negative rows fit (quality + 95) * 100 / 60, cut to a whole number and held within 0 to
    // 100: -60 gives 3500 / 60 = 58, and -30 is capped at 100. Percentages drop to the nearest
    // step at or below them, so 99 is still 75 and 5 is 0. Level 1 shares image 4 with level 0,
    // while 50 and 58 share image 8.
    const struct {
        int quality, level, state;
    } cases[] = {
        {-30, 100, 10}, {-35, 100, 10}, {-50, 75, 9}, {-60, 58, 8}, {-65, 50, 8},   {-80, 25, 7},
        {-89, 10, 6},   {-94, 1, 4},    {-95, 0, 4},  {5, 0, 4},    {8, 10, 6},     {20, 25, 7},
        {40, 50, 8},    {70, 75, 9},    {85, 75, 9},  {99, 75, 9},  {100, 100, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(c.level, CKestaWifiDevInfoIcon::levelOf(c.quality));
        EXPECT_EQ(c.state, CKestaWifiDevInfoIcon::iconIndexOf(1, 1, c.level));
        EXPECT_EQ(4, CKestaWifiDevInfoIcon::iconIndexOf(1, 0, c.level)) << "not associated";
        EXPECT_EQ(-1, CKestaWifiDevInfoIcon::iconIndexOf(0, 1, c.level)) << "no adapter";
    }
    // Neither a window nor a client is set up here. The members start at 0, which counts as no
    // adapter, hence -1.
    CKestaWifiDevInfoIcon icon(nullptr);
    EXPECT_STREQ("TB_WIFI_11states.png", icon.onGetIconFileName());
    EXPECT_EQ(11, icon.onGetPaintIconNumber());
    EXPECT_EQ(-1, icon.onGetPaintIconIndex());
}

TEST(WiFiTopBarRule, PlatformStatusAndConnectionReportsOfAnyPortAskForTheIcon)
{
    // The connection report 20211 asks for the icon from port 1002 as well as 1003, so the rule
    // goes by type alone. A scan report, 20210, does not change the icon and asks for nothing.
    const struct {
        int type, port, need;
    } cases[] = {{20000, 0, 1},    {20000, 1003, 1}, {20211, 1003, 1}, {20211, 1002, 1},
                 {20210, 1003, 0}, {20103, 1003, 0}, {20500, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.port);
        // Cleared for every case, so that a 0 in the first place shows the rule wrote no id. The
        // null call below checks that the count comes back without a list to fill.
        int ids[4] = {};
        EXPECT_EQ(c.need, kestaWiFiTopIcons(c.type, c.port, ids));
        EXPECT_EQ(c.need ? 30137 : 0, ids[0]);
        EXPECT_EQ(c.need, kestaWiFiTopIcons(c.type, c.port, nullptr));
    }
    // No window is ever created for this icon, so deleting the object through its base is all the
    // cleaning up it needs.
    std::unique_ptr<CWnd> icon(kestaWiFiAllocIcon(30137));
    EXPECT_NE(nullptr, dynamic_cast<CKestaWifiDevInfoIcon*>(icon.get()));
    EXPECT_EQ(nullptr, kestaWiFiAllocIcon(30138));
}

// Counts its paints.
class CCountingIcon : public CKestaWifiDevInfoIcon {
public:
    CCountingIcon() : CKestaWifiDevInfoIcon(nullptr) {}
    int onPaint(CDC* dc) override
    {
        ++paints;
        return CKestaWifiDevInfoIcon::onPaint(dc);
    }
    int paints = 0;
};

// Builds the two inputs of the icon separately: plug() writes the adapter word in the client's
// global status, status() sends a connection report. Neither makes the icon look; that happens in
// maintain() or when the shell handles a tap. The page hook goes through kestaWiFiAllocPage and
// counts in m_pagesMade, which lets a test tell a page opened once from one opened again.
class WiFiShellTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!g_pKestaClient->getNetClientOBJ(kPort)) {
            ASSERT_EQ(0, g_pKestaClient->addNetClient(kPort, 0));
        }
        m_wifi = dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(kPort));
        ASSERT_NE(nullptr, m_wifi);
        ASSERT_NE(nullptr, g_pKestaClient->getGlobalStatus_lumospec());
        m_wifi->getStoreOBJ_NetSetup()->forceOBJValid(1);
        shelltest::hooks().page = [this](const std::string& feature, int id, void*) -> CMainPage* {
            if (feature != "wifi" || id != 31103)
                return nullptr;
            ++m_pagesMade;
            return kestaWiFiAllocPage(id);
        };
    }
    void TearDown() override
    {
        // The frame goes first, then the adapter word is put back to 0, both ahead of the base
        // TearDown. plug() checks the client for null, since a failed SetUp also ends here.
        closeFrame();
        plug(0);
        ShellTest::TearDown();
    }
    void plug(int on)
    {
        if (g_pKestaClient)
            g_pKestaClient->getGlobalStatus_lumospec()[6] = on;
    }
    void status(int connected, int quality, const char* essid = "lab-ap")
    {
        stIPC_WIFICONN_result r;
        r.set_valid(1);
        r.set_connecting(connected);
        r.set_connected(connected);
        r.set_state(connected ? 3 : 8);
        r.set_essid(essid);
        const uint8_t bssid[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
        r.set_bssid(bssid);
        r.set_channel(11);
        r.set_enctype("WPA2");
        r.set_mode("Managed");
        r.set_cur_quality(quality);
        m_wifi->addDataReport(kPort, 20211, r.wire, static_cast<int>(sizeof r.wire));
    }
    // Pumps after the message, so that a repaint it caused has reached onPaint before a test reads
    // the paint counter.
    void maintain(CWnd* icon)
    {
        icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
        pump();
    }

    CKestaNetClient_wifi* m_wifi = nullptr;
    int m_pagesMade = 0;
};

TEST_F(WiFiShellTest, TheIconFollowsTheAdapterAndTheLinkAndRepaintsOnlyOnAChange)
{
    auto* icon = new CCountingIcon;
    ASSERT_TRUE(icon->createWindow(0, 0, 32, 32, 30137, m_frame, WS_VISIBLE, 0));
    pump();
    maintain(icon);
    EXPECT_EQ(-1, icon->onGetPaintIconIndex()) << "no adapter";
    plug(1);
    maintain(icon);
    EXPECT_TRUE(icon->isWindowVisible(0));
    EXPECT_EQ(4, icon->onGetPaintIconIndex()) << "plugged, not associated";
    // 85 percent drops to level 75, which is image 9.
    status(1, 85);
    maintain(icon);
    EXPECT_EQ(9, icon->onGetPaintIconIndex());
    // The baseline is read only after the icon has settled on its state. Three more rounds with
    // the same values must not add a single paint.
    const int paints = icon->paints;
    EXPECT_GT(paints, 0);
    for (int i = 0; i < 3; ++i)
        maintain(icon);
    EXPECT_EQ(paints, icon->paints) << "unchanged values repaint nothing";
    status(1, -30);
    maintain(icon);
    EXPECT_EQ(10, icon->onGetPaintIconIndex());
    EXPECT_GT(icon->paints, paints);
    // Quality 5 gives level 0, and that uses the same image 4 as a plugged adapter without an
    // association. The next step keeps image 4 with quality 85, as the ended association outweighs
    // the quality.
    status(1, 5);
    maintain(icon);
    EXPECT_EQ(4, icon->onGetPaintIconIndex());
    status(0, 85);
    maintain(icon);
    EXPECT_EQ(4, icon->onGetPaintIconIndex());
    plug(0);
    maintain(icon);
    // Pulling the adapter has to hide the window itself; index -1 alone would leave the last image
    // standing in the bar.
    EXPECT_FALSE(icon->isWindowVisible(0)) << "pulled";
    EXPECT_EQ(-1, icon->onGetPaintIconIndex());
    icon->destroyWindow(0);
    delete icon;
}

TEST_F(WiFiShellTest, ATapOpensThePageThenShowsTheInformationWhileAssociated)
{
    std::vector<int> dialogs;
    std::vector<std::string> states;
    // Notes each dialog's id and first value, then ends it so that the modal loop returns. The
    // vectors thus record how many dialogs came up and in what order.
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            dialogs.push_back(d->getID());
            char text[64] = "";
            if (CWnd* value = d->getChild(201))
                value->getCaption(text, sizeof text);
            states.push_back(text);
            d->endDialog(1, 0);
        }
    };
    // The command returns 0 whether or not it did anything, so its effect is read from the pages
    // made and the dialogs seen after settle().
    EXPECT_EQ(0, kestaWiFiOnCommand(m_frame, 30137, 0)) << "not a tap";
    EXPECT_EQ(0, kestaWiFiOnCommand(m_frame, 30138, 4)) << "not the icon";
    settle();
    EXPECT_EQ(0, m_pagesMade);
    EXPECT_EQ(0, kestaWiFiOnCommand(m_frame, 30137, 4));
    settle();
    EXPECT_EQ(1, m_pagesMade);
    ASSERT_NE(nullptr, m_frame->getMainPage(31103));
    // Open, not associated: nothing.
    EXPECT_EQ(0, kestaWiFiOnCommand(m_frame, 30137, 4));
    // With the page already open and no association there is nothing to show, so this tap must
    // lead to neither a dialog nor a second page.
    settle();
    EXPECT_TRUE(dialogs.empty());
    status(1, 70, "office-5g");
    EXPECT_EQ(0, kestaWiFiOnCommand(m_frame, 30137, 4));
    settle();
    EXPECT_EQ(std::vector<int>{30041}, dialogs);
    EXPECT_EQ(std::vector<std::string>{"Connected/office-5g"}, states);
    EXPECT_EQ(1, m_pagesMade) << "not opened twice";
}

TEST_F(WiFiShellTest, TheInformationDialogShowsTheAssociationOrNA)
{
    status(1, 70, "office");
    // Points into the client's own record and not to a copy. The later status(0, 0) therefore
    // changes what the same pointer shows, which is how the second dialog comes to "N/A"; the
    // third gets a null pointer and must show the same.
    const auto* result = reinterpret_cast<const stIPC_WIFICONN_result*>(m_wifi->getWiFiStatusPtr());
    std::vector<std::vector<std::string>> shown;
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            std::vector<std::string> values;
            for (int id = 201; id <= 205; ++id) {
                char text[64] = "";
                if (CWnd* value = d->getChild(id))
                    value->getCaption(text, sizeof text);
                values.push_back(text);
            }
            shown.push_back(values);
            d->endDialog(1, 0);
        }
    };
    (new CKestaWiFiWizInfoDlg("WiFi Information", result))->modal(30041, 0, 0, 0);
    status(0, 0);
    (new CKestaWiFiWizInfoDlg("WiFi Information", result))->modal(30041, 0, 0, 0);
    (new CKestaWiFiWizInfoDlg("WiFi Information", nullptr))->modal(30041, 0, 0, 0);
    const std::vector<std::string> na = {"Not Connected", "N/A", "N/A", "N/A", "N/A"};
    ASSERT_EQ(3u, shown.size());
    EXPECT_EQ((std::vector<std::string>{"Connected/office", "00:1A:2B:3C:4D:5E", "11", "WPA2", "Managed"}), shown[0]);
    EXPECT_EQ(na, shown[1]);
    EXPECT_EQ(na, shown[2]);
}

// ---- the start-up and shut-down pages ----

class WiFiStorePages : public WiFiShellTest {
protected:
    void prepare() override
    {
        m_seqPages = true;
        // The environment variable and kesta_fakehome both lead to a home folder below the test's
        // root, so that what the pages load and save stays within it.
        setenv("STORAGE_PATHPREF", m_root.file("/home/kesta").c_str(), 1);
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s", m_root.file("/home/kesta").c_str());
        // Starts from default hooks, so that nothing set by an earlier test is left, and only then
        // adds the two cells: 0 for the start-up page, 1 for the shut-down page.
        shelltest::storePageHooks() = shelltest::SStorePageHooks{};
        // The hooks' own rows and cells ride on the test hooks of one feature.
        shelltest::storePageHooks().initCells = [](CKestaInitPage* p) { kestaWiFiStoreCell(p, 0); };
        shelltest::storePageHooks().exitCells = [](CKestaExitPage* p) { kestaWiFiStoreCell(p, 1); };
    }
    void TearDown() override
    {
        // The application index is static and would carry over into the next test. The paths are
        // cleared only after the base TearDown, so they still lead below the test's root while the
        // windows close.
        CKestaClient::g_iAppIndex = 0;
        WiFiShellTest::TearDown();
        unsetenv("STORAGE_PATHPREF");
        kesta_fakehome[0] = '\0';
        shelltest::storePageHooks() = shelltest::SStorePageHooks{};
    }
    CKestaStorePage_tmpl* go(int id)
    {
        // The page gets the addresses of the two members and writes its outcome there. They live
        // as long as the fixture, unlike anything local to this function.
        const stKestaSeqPageParam param{&m_done, &m_aborted};
        m_frame->gotoPage(id, &param, sizeof param, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaStorePage_tmpl*>(m_frame->getMainPage(id));
    }
    static bool hasCell(CKestaStorePage_tmpl* page, int id)
    {
        // Cells are taken up from the front, so the first unused one ends the search.
        for (int i = 0; i < KESTA_STORE_CELLS && page->cell(i).used; ++i)
            if (page->cell(i).cellId == id)
                return true;
        return false;
    }
    // The files below a folder, recursively.
    static void files(const std::string& dir, std::vector<std::string>* out)
    {
        // A folder that cannot be opened adds nothing and is no error; a test that needs files has
        // to check for an empty list itself.
        DIR* d = opendir(dir.c_str());
        if (!d)
            return;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            // Without this the walk would enter the same folder again and climb to its parent
            // without end.
            if (name == "." || name == "..")
                continue;
            const std::string path = dir + "/" + name;
            struct stat st {};
            // lstat does not follow symbolic links, so a link to a folder is listed as an entry
            // instead of being walked, and a loop of links cannot trap the recursion.
            if (lstat(path.c_str(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode))
                files(path, out);
            else
                out->push_back(path);
        }
        closedir(d);
    }
    // Raises the log level to 2 while run() works and returns what it wrote to stderr, then puts
    // the old level back. Pages have to be opened inside run(), because their messages come while
    // they open.
    std::string logOf(const std::function<void()>& run)
    {
        const int32_t level = __quor_log_level;
        __quor_log_level = 2;
        testing::internal::CaptureStderr();
        run();
        const std::string out = testing::internal::GetCapturedStderr();
        __quor_log_level = level;
        return out;
    }

    int32_t m_done = 0, m_aborted = 0;
};

TEST_F(WiFiStorePages, TheRowOfBothPagesOneRowBelow)
{
    CKestaStorePage_tmpl* page = go(31001);
    ASSERT_NE(nullptr, page);
    int next = 0;
    EXPECT_EQ(0, kestaWiFiStoreRow(page, 40, &next, 0x8000000, 0x8000000));
    // The row begins at 40 and hands back where the next one may start, one row height further
    // down, so that features can stack their rows. A null page, as in the last check, is accepted
    // and gives 0.
    EXPECT_EQ(40 + g_stUIScheme.rowHeight, next);
    char label[64] = "";
    ASSERT_EQ(0, page->getChildCaption(402 + CKestaStorePage_tmpl::LABEL_ID_OFFSET, label, sizeof label));
    EXPECT_STREQ("Wifi Port IP settings", label);
    EXPECT_NE(nullptr, page->getChild(402));
    EXPECT_EQ(0, kestaWiFiStoreRow(nullptr, 40, nullptr, 0, 0));
}

TEST_F(WiFiStorePages, TheStartUpPageLoadsTheWiFiSetupInTheFirstApplication)
{
    CKestaStorePage_tmpl* page = nullptr;
    const std::string log = logOf([&] { page = go(31001); });
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(hasCell(page, 402));
    EXPECT_NE(std::string::npos, log.find("Should load WiFi network settings.")) << log;
    EXPECT_EQ(1, m_done);
}

TEST_F(WiFiStorePages, ASecondApplicationGetsNoCell)
{
    // Has to be set before the page opens, because the cells are decided while it is being built.
    // Only application index 0 gets the WiFi cell, so two applications do not both load and save
    // the one setup.
    CKestaClient::g_iAppIndex = 1;
    CKestaStorePage_tmpl* page = go(31001);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(hasCell(page, 402));
    // The start-up page is closed before the shut-down page is opened, so the second check sees a
    // page built on its own.
    m_frame->closeMainPage(0, 1, 31001, 0);
    settle();
    page = go(31002);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(hasCell(page, 402));
}

TEST_F(WiFiStorePages, TheShutDownPageSavesTheWiFiSetupWithMode0600)
{
    CKestaProfile_NetSetup* profile = m_wifi->getStoreOBJ_NetSetup();
    // Clears the modified mark, after which the record is written through its raw pointer. The
    // save expected below thus comes about without the test marking the profile as modified.
    profile->forceOBJModified(0);
    auto* setup = reinterpret_cast<stIPC_WIFICONN_setup*>(m_wifi->getWiFiSetupPtr());
    ASSERT_NE(nullptr, setup);
    setup->set_essid("saved-ap");
    setup->set_enckey("a secret key");
    CKestaStorePage_tmpl* page = nullptr;
    const std::string log = logOf([&] { page = go(31002); });
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(hasCell(page, 402));
    EXPECT_NE(std::string::npos, log.find("Should save WiFi network settings.")) << log;
    EXPECT_EQ(std::string::npos, log.find("a secret key")) << "the key is never logged";
    EXPECT_EQ(1, m_done);
    EXPECT_EQ(0, m_aborted);
    std::vector<std::string> all;
    files(m_root.file("/home/kesta"), &all);
    std::vector<std::string> saved;
    for (const std::string& f : all) {
        // files() lists full paths while read() wants them relative to the root, so the root's
        // length is cut off the front.
        const std::string text = m_root.read(f.substr(m_root.path().size()));
        // The files are found by the ESSID in their text, which needs no knowledge of their names.
        // The same text is then searched for the key, which must not be readable in it.
        if (text.find("saved-ap") != std::string::npos) {
            saved.push_back(f);
            EXPECT_EQ(std::string::npos, text.find("a secret key")) << f << ": the key is sealed";
        }
    }
    // Needed before the loop: with no file found, the check of the modes would pass without
    // looking at anything.
    ASSERT_FALSE(saved.empty()) << "the WiFi setup was saved";
    for (const std::string& f : saved) {
        struct stat st {};
        ASSERT_EQ(0, stat(f.c_str(), &st)) << f;
        // The mask leaves just the nine permission bits. 0600 lets the owner read and write and
        // nobody else; a mode such as 0644 would fail here.
        EXPECT_EQ(0600u, st.st_mode & 0777u) << f;
    }
}

}  // namespace
