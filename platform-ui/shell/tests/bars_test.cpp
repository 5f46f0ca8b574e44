// The platform frame's bars: the top bar's controls, places, texts and the
// ids a report refreshes, its state icons and the outside LED; the app bar
// beside another GUI program; the bottom bar's date and time icons.
#include "platform-ui/shell/tests/support/ShellBarHooks.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/bars/KestaAppBar.h"
#include "platform-ui/shell/bars/KestaAppButton.h"
#include "platform-ui/shell/bars/KestaBottomBar.h"
#include "platform-ui/shell/bars/KestaBottomBarIcons.h"
#include "platform-ui/shell/bars/KestaPowerInfoIcon.h"
#include "platform-ui/shell/bars/KestaStorageInfoIcon.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/controls/KestaVLEDControl_ext1.h"
#include "store/KestaRecords.h"

#include <cstring>

using namespace shelltest;

namespace {

// A page with its own title and navigation texts.
class CTitledPage : public CMainPage {
public:
    explicit CTitledPage(const char* title)
        : CMainPage("titled", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_title(title)
    {
    }
    int getTopText(char* buf, size_t size) override
    {
        std::snprintf(buf, size, "%s", m_title.c_str());
        return m_title.empty() ? 0 : 1;
    }
    int getTopNavigationText(char* buf, size_t size) override
    {
        std::snprintf(buf, size, ">%s", m_title.c_str());
        return m_title.empty() ? 0 : 1;
    }
    std::string m_title;
};

RECT rectIn(CWnd* w)
{
    RECT rc{};
    w->getWindowRect(&rc);
    return rc;
}

std::string caption(CWnd* w)
{
    char* c = w ? w->dupCaption() : nullptr;
    std::string s = c ? c : "";
    std::free(c);
    return s;
}

std::vector<int> listed(const int* ids)
{
    std::vector<int> v;
    for (int i = 0; i < CKestaReportBar::kIds && ids[i] != 0; ++i)
        v.push_back(ids[i]);
    return v;
}

class TopBar : public ShellTest {
protected:
    void SetUp() override
    {
        barHooks() = SBarHooks{};
        m_withBar = 2;
        ShellTest::SetUp();
        bar = dynamic_cast<CKestaTopBar*>(m_frame->getTopBar());
        ASSERT_NE(nullptr, bar);
    }
    void openTitled(int id, const char* title, int keep)
    {
        m_frame->pages = [=](int pageId, void*) -> CMainPage* {
            return pageId == id ? new CTitledPage(title) : nullptr;
        };
        m_frame->gotoPage(id, nullptr, 0, keep, 0, 0);
        settle();
    }
    stKesta_global_setting* settings()
    {
        if (auto* store = g_pKestaClient->getStore_GlobalSetting())
            store->forceOBJValid(1);
        return g_pKestaClient->getGlobalSetting();
    }
    CKestaTopBar* bar = nullptr;
};

TEST_F(TopBar, ThePlatformBarHasTheTextsCloseAndHomeAtTheirPlaces)
{
    const int X = g_stUIScheme.topBarTextWidth, W = g_stUIScheme.topBarIconWidth;
    ASSERT_EQ(380, X);
    RECT client{};
    bar->getClientRect(&client);
    const int R = client.right, H = client.bottom;
    struct SCase {
        int id;
        RECT at;  // all 0: absent
    };
    const SCase cases[] = {
        {30121, {}},
        {30122, {0, 0, X, H / 2}},
        {30123, {0, H / 2, X, H / 2 * 2}},
        {30131, {R - W, 0, R, W}},
        {30132, {}},
        {30134, {R - 2 * W, 0, R - W, W}},
        {30135, {}},
        {30136, {}},
        {30137, {}},
        {30138, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        CWnd* w = bar->getChild(c.id);
        if (c.at.right == 0) {
            EXPECT_EQ(nullptr, w);
            EXPECT_EQ(0, bar->isWithChildCtrl(c.id));
            continue;
        }
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(c.at, rectIn(w));
        EXPECT_EQ(1, bar->isWithChildCtrl(c.id));
    }
    EXPECT_EQ(1, bar->isWithChildCtrl(30124)) << "ids not listed are the subclasses'";
    EXPECT_EQ(1, bar->isWithChildCtrl(30200));
    // The ext1 feature's icons go left of the home button.
    EXPECT_NE(std::find(barHooks().seen.begin(), barHooks().seen.end(),
                        "create ext1 " + std::to_string(R - 2 * W) + " " + std::to_string(W)),
              barHooks().seen.end());
    DWORD style = 1, ex = 1;
    EXPECT_EQ(nullptr, bar->allocChildCtrl(30137, &style, &ex));
    EXPECT_EQ(0u, style);
    EXPECT_EQ(0u, ex);
}

TEST_F(TopBar, TheTextsComeFromThePageElseTheFrameAndRefreshOnPortReports)
{
    openTitled(35001, "Title", 0);
    EXPECT_EQ("Title", caption(bar->getChild(30122)));
    EXPECT_EQ(">Title", caption(bar->getChild(30123)));
    auto* page = dynamic_cast<CTitledPage*>(m_frame->getMainPage(0));
    ASSERT_NE(nullptr, page);
    page->m_title = "Changed";
    for (int type = 20102; type <= 20110; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(type >= 20103 && type <= 20109 ? 1 : 0, bar->isNeedUpTopText(type, 1002));
    }
    m_frame->onTestReport(20104, 1002, nullptr, 0);
    EXPECT_EQ("Changed", caption(bar->getChild(30122))) << "a port report refreshes the title";
    EXPECT_EQ(">Title", caption(bar->getChild(30123)));
    page->m_title = "";
    bar->resetContent(-1);
    EXPECT_EQ("", caption(bar->getChild(30122))) << "neither page nor frame gives one";
    barHooks().text = [](int type, int) { return type == 20600 ? 1 : 0; };
    EXPECT_EQ(1, bar->isNeedUpTopText(20600, 0));
}

TEST_F(TopBar, HomeHidesOnTheHomePageCloseShowsWithTwoPagesUnlessLocked)
{
    stKesta_global_setting* g = settings();
    ASSERT_NE(nullptr, g);
    g->screen_locked = 0;
    m_frame->gotoPage(31005, nullptr, 0, 0, 0, 0);
    settle();
    ASSERT_NE(nullptr, m_frame->getMainPage(31005));
    CWnd* home = bar->getChild(30134);
    CWnd* close = bar->getChild(30131);
    ASSERT_NE(nullptr, home);
    ASSERT_NE(nullptr, close);
    EXPECT_EQ(0, home->isWindowVisible(0));
    EXPECT_EQ(0, close->isWindowVisible(0)) << "one page";
    openTitled(35001, "Second", 1);
    ASSERT_EQ(2, m_frame->getMainPageNumber());
    EXPECT_EQ(1, home->isWindowVisible(0));
    EXPECT_EQ(1, close->isWindowVisible(0));
    g->screen_locked = 1;
    m_frame->resetTopBar(30132);
    EXPECT_EQ(0, close->isWindowVisible(0)) << "locked";
    g->screen_locked = 0;
    m_frame->resetTopBar(30131);
    EXPECT_EQ(1, close->isWindowVisible(0));
}

TEST_F(TopBar, ReportsListTheirIconsAndTheHooksAppendWithinTheList)
{
    barHooks().icons = [](const std::string& feature, int type, int port, int* ids) {
        if (feature == "ext1" && (type == 20600 || (type == 20105 && port == 1005))) {
            ids[0] = 38111;
            return 1;
        }
        if (feature == "bluetooth" && type == 20000) {
            ids[0] = 30138;
            return 1;
        }
        if (feature == "wifi" && type == 20000) {
            ids[0] = 30137;
            return 1;
        }
        return 0;
    };
    struct SCase {
        int type, port, result;
        std::vector<int> ids;
    };
    const SCase cases[] = {
        {20003, 0, 1, {30136}}, {20000, 0, 1, {30135, 30136, 30138, 30137}},
        {20600, 0, 1, {38111}}, {20105, 1005, 1, {38111}},
        {20105, 1002, 0, {}},   {20010, 0, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        int ids[CKestaReportBar::kIds] = {};
        EXPECT_EQ(c.result, bar->isNeedUpTopIcons(c.type, c.port, ids));
        EXPECT_EQ(c.ids, listed(ids));
    }
    // An ext1 hook that fills the list: bluetooth gets the last free entry,
    // wifi none, and the list still ends with 0.
    barHooks().icons = [](const std::string& feature, int, int, int* ids) {
        if (feature == "ext1") {
            for (int i = 0; i < 60; ++i)
                ids[i] = 39000 + i;
            return 1;
        }
        ids[0] = feature == "bluetooth" ? 30138 : 30137;
        return 1;
    };
    barHooks().seen.clear();
    int ids[CKestaReportBar::kIds] = {};
    EXPECT_EQ(1, bar->isNeedUpTopIcons(20000, 0, ids));
    EXPECT_EQ(30138, ids[62]);
    EXPECT_EQ(0, ids[63]);
    EXPECT_EQ((std::vector<std::string>{"icons ext1 20000", "icons bluetooth 20000"}), barHooks().seen);
}

TEST_F(TopBar, StateIconsPickTheirRows)
{
    CKestaStorageInfoIcon storage("storage");
    EXPECT_EQ(-1, storage.onGetPaintIconIndex()) << "before the first status";
    struct SStore {
        int percent, flag, row;
    };
    for (const SStore& c : {SStore{0, 0, 0}, SStore{24, 1, 1}, SStore{25, 0, 2}, SStore{49, 1, 3}, SStore{50, 0, 4},
                            SStore{74, 0, 4}, SStore{75, 1, 7}, SStore{100, 0, 6}}) {
        SCOPED_TRACE(c.percent);
        storage.setStatus(c.percent, c.flag);
        EXPECT_EQ(c.row, storage.onGetPaintIconIndex());
    }
    CKestaPowerInfoIcon power("power");
    EXPECT_EQ(-1, power.onGetPaintIconIndex());
    struct SPower {
        int ac, battery, percent, row;
    };
    for (const SPower& c : {SPower{1, 1, 100, 0}, SPower{1, 1, 70, 2}, SPower{0, 1, 69, 5}, SPower{0, 1, 20, 7},
                            SPower{1, 1, 8, 8}, SPower{0, 1, 7, 11}, SPower{1, 0, 7, 0}}) {
        SCOPED_TRACE(c.percent);
        power.setStatus(c.ac, c.battery, 0, c.percent);
        EXPECT_EQ(c.row, power.onGetPaintIconIndex());
    }
    stIPC_powerstat_status record{};
    EXPECT_EQ(0, power.updateStatus(&record)) << "no power information yet";
    record.set_info(0, 1);
    record.set_battery_present(1);
    record.set_full_capacity(2000);
    record.set_remain_capacity(1000);
    EXPECT_EQ(1, power.updateStatus(&record));
    EXPECT_EQ(50, power.level());
    EXPECT_EQ(5, power.onGetPaintIconIndex()) << "on the battery";
}

TEST_F(TopBar, TheOutsideLEDByteTakesTheStates)
{
    uint8_t byte = 9;
    CKestaVLEDControl_ext1 led("led", &byte);
    EXPECT_EQ(9, led.getLEDState());
    led.setLEDState(5);
    EXPECT_EQ(5, byte);
    led.setLEDState(-3);
    EXPECT_EQ(0, byte);
    CKestaVLEDControl_ext1 own("own", nullptr);
    own.setLEDState(4);
    EXPECT_EQ(4, own.getLEDState());
    own.setLEDState(-1);
    EXPECT_EQ(0, own.getLEDState());
}

// ---- on the screen ----

// An icon of the storage image whose row a test sets.
class CRowIcon : public CKestaTopbarIcon {
public:
    CRowIcon() : CKestaTopbarIcon("row icon") {}
    const char* onGetIconFileName() override { return "TB_STORAGE_8states.png"; }
    int onGetPaintIconNumber() override { return 8; }
    int onGetPaintIconIndex() override { return row; }
    int row = 0;
};

class TopBarOnScreen : public TopBar {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        TopBar::SetUp();
    }
};

TEST_F(TopBarOnScreen, TheBarsBackgroundAndAnIconsCellsAtTheirSize)
{
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_EQ(guitest::rgbOf(static_cast<uint16_t>(CDC::RGB2Pixel(180, 199, 232, 255))), shot.at(500, 30));
    // The cell (column 0, row) of the image, drawn at its own size: the
    // top bar's icon size.
    const int cell = 60;
    auto* icon = new CRowIcon;
    ASSERT_TRUE(icon->createWindow(400, 0, cell, cell, 30199, bar, WS_VISIBLE, 0));
    CBitMap* image = icon->icon();
    ASSERT_NE(nullptr, image);
    BITMAP* bmp = *image;
    ASSERT_NE(nullptr, bmp);
    ASSERT_EQ(3u * cell, bmp->bmWidth);
    ASSERT_EQ(8u * cell, bmp->bmHeight);
    int x = 0, y = 0;
    ClientToScreen(icon->getHwnd(), &x, &y);
    for (int row : {0, 3, 7}) {
        SCOPED_TRACE(row);
        icon->row = row;
        icon->invalidateRect(nullptr, 1, 1);
        ASSERT_TRUE(m_screen->dump(&shot));
        EXPECT_EQ(0, guitest::countDiff(shot, x, y, *bmp, 0, row * cell, cell, cell));
    }
    // Active (focused up to the frame): column 2.
    bar->setFocusChild(icon);
    m_frame->setFocusChild(bar);
    icon->row = 5;
    icon->invalidateRect(nullptr, 1, 1);
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_EQ(0, guitest::countDiff(shot, x, y, *bmp, 2 * cell, 5 * cell, cell, cell));
    // Out of range: nothing drawn over the bar's background.
    for (int row : {-1, 8}) {
        SCOPED_TRACE(row);
        icon->row = row;
        icon->invalidateRect(nullptr, 1, 1);
        ASSERT_TRUE(m_screen->dump(&shot));
        EXPECT_GT(guitest::countDiff(shot, x, y, *bmp, 0, 0, cell, cell), 0);
        const RECT rc{x, y, x + cell, y + cell};
        EXPECT_EQ(0, shot.countOther(rc, guitest::rgbOf(static_cast<uint16_t>(CDC::RGB2Pixel(180, 199, 232, 255)))));
    }
    delete icon;
}

TEST_F(TopBarOnScreen, ATapOnHomeGoesHomeAndTheButtonHides)
{
    openTitled(35001, "Away", 0);
    CWnd* home = bar->getChild(30134);
    ASSERT_NE(nullptr, home);
    ASSERT_EQ(1, home->isWindowVisible(0));
    int x = 10, y = 10;
    ClientToScreen(home->getHwnd(), &x, &y);
    ASSERT_TRUE(m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    settle();
    CMainPage* top = m_frame->getMainPage(0);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(31005, top->getID());
    EXPECT_EQ(0, home->isWindowVisible(0));
}

// ---- the app bar ----

class AppBar : public ShellTest {
protected:
    void prepare() override
    {
        m_root.put("/usr/local/lib/mgmark-switch", "");
        CKestaClient::g_iAppIndex = appIndex;
    }
    CKestaAppBar* appBar() { return dynamic_cast<CKestaAppBar*>(m_frame->getAppBar()); }
    int appIndex = 0;
};

class AppBarOne : public AppBar {
protected:
    void SetUp() override
    {
        appIndex = 1;
        AppBar::SetUp();
    }
};
class AppBarTwo : public AppBar {
protected:
    void SetUp() override
    {
        appIndex = 2;
        AppBar::SetUp();
    }
};

TEST_F(AppBar, IndexZeroHasOnlyTheBaseBar)
{
    CKestaAppBar* bar = appBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(nullptr, bar->getNextChild(nullptr));
    EXPECT_EQ(2, bar->getAppNumber());
}

TEST_F(AppBarOne, TheCommunicationButtonAndApplicationTwo)
{
    CKestaAppBar* bar = appBar();
    ASSERT_NE(nullptr, bar);
    RECT client{};
    bar->getClientRect(&client);
    ASSERT_EQ(140, client.right);
    CWnd* comm = bar->getChild(30150);
    auto* other = dynamic_cast<CKestaAppButton*>(bar->getChild(30152));
    ASSERT_NE(nullptr, comm);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(nullptr, bar->getChild(30151));
    EXPECT_EQ((RECT{0, 0, 70, client.bottom}), rectIn(comm));
    EXPECT_EQ((RECT{70, 0, 140, client.bottom}), rectIn(other));
    char text[128];
    other->getPaint_uptxt(text, sizeof text);
    EXPECT_STREQ("2", text);
    other->getPaint_downtxt(text, sizeof text);
    EXPECT_STREQ("", text);
    EXPECT_NE(0u, other->getWindowStyle() & 0x8000);
}

TEST_F(AppBarTwo, TheCommunicationButtonAndApplicationOne)
{
    CKestaAppBar* bar = appBar();
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, bar->getChild(30150));
    auto* other = dynamic_cast<CKestaAppButton*>(bar->getChild(30151));
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(nullptr, bar->getChild(30152));
    char text[128];
    other->getPaint_uptxt(text, sizeof text);
    EXPECT_STREQ("1", text);
}

TEST_F(AppBarTwo, AHiddenApplicationAsksNoRepaint)
{
    auto* button = dynamic_cast<CKestaAppButton*>(appBar()->getChild(30151));
    ASSERT_NE(nullptr, button);
    settle();
    EXPECT_STREQ("1", button->paintedUpText()) << "painted once";
    EXPECT_EQ(0, button->isNeedTimerPaint()) << "nothing changed";
    button->setLEDState(3);
    EXPECT_EQ(1, button->isNeedTimerPaint());
    g_bHideUIApp = 1;
    EXPECT_EQ(0, button->isNeedTimerPaint());
    g_bHideUIApp = 0;
}

TEST_F(AppBar, TheTextPlacesOfTheAppAndModuleButtons)
{
    CKestaAppButton app("app", 1, nullptr);
    CKestaModButton mod("mod", 1, nullptr);
    RECT rc{0, 0, 100, 28};
    gal_pixel colour = 0;
    PLOGFONT font = nullptr;
    app.getPaint_upattr(&rc, &colour, &font);
    EXPECT_EQ((RECT{0, 6, 100, 34}), rc);
    EXPECT_EQ(CDC::RGB2Pixel(255, 255, 0, 255), colour);
    EXPECT_EQ(g_stUIScheme.fonts[4], font);
    rc = RECT{0, 0, 100, 28};
    mod.getPaint_upattr(&rc, &colour, &font);
    EXPECT_EQ((RECT{15, 6, 50, 34}), rc);
    EXPECT_EQ(CDC::RGB2Pixel(255, 255, 0, 255), colour);
    rc = RECT{0, 32, 100, 60};
    app.getPaint_downattr(&rc, &colour, &font);
    EXPECT_EQ((RECT{0, 32, 100, 60}), rc);
    EXPECT_EQ(CDC::RGB2Pixel(0, 0, 0, 255), colour);
    EXPECT_STREQ("AB_KESTAMOD_4states.png", app.getImageName());
    EXPECT_STREQ("TB_KESTAMOD_4states.png", mod.getImageName());
    CKestaAppButton none("none", 0, nullptr);
    char text[128] = "x";
    none.getPaint_uptxt(text, sizeof text);
    EXPECT_STREQ("", text);
}

class AppBarOnScreen : public AppBarOne {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        AppBarOne::SetUp();
    }
};

TEST_F(AppBarOnScreen, TheYellowIndexSitsSixPixelsLowerInTheUpperHalf)
{
    auto* button = dynamic_cast<CKestaAppButton*>(appBar()->getChild(30152));
    ASSERT_NE(nullptr, button);
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    int x = 0, y = 0;
    ClientToScreen(button->getHwnd(), &x, &y);
    RECT client{};
    button->getClientRect(&client);
    const int middle = client.bottom / 2;
    const RECT area{x, y, x + client.right, y + client.bottom};
    const RECT ink =
        guitest::inkBox(shot, area, guitest::rgbOf(static_cast<uint16_t>(CDC::RGB2Pixel(255, 255, 0, 255))));
    ASSERT_GT(ink.bottom, ink.top) << "the index is drawn in yellow";
    // Bottom-aligned to 2 pixels above the middle, then 6 lower.
    EXPECT_LE(ink.bottom - y, middle - 2 + 6);
    EXPECT_GT(ink.bottom - y, middle - 2);
    EXPECT_LT(ink.left - x, client.right / 2);
    EXPECT_GT(ink.right - x, client.right / 2) << "centred";
}

// ---- the bottom bar ----

class BottomBar : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        status = g_pKestaClient ? g_pKestaClient->getGlobalStatus() : nullptr;
        ASSERT_NE(nullptr, status);
    }
    void setClock(int year, int month, int day, int h, int m, int s)
    {
        const int32_t c[6] = {s, m, h, day, month, year};
        std::memcpy(status->clock, c, sizeof c);
    }
    // The bar as the module frame would make it.
    CKestaBottomBar* makeBar()
    {
        auto* bar = new CKestaBottomBar("bottom");
        if (!bar->createWindow(0, 400, 800, 60, CMainFrame::IDC_UILIB_BOTTOMBAR, m_frame, WS_VISIBLE, 0)) {
            delete bar;
            return nullptr;
        }
        settle();
        return bar;
    }
    stKesta_global_status* status = nullptr;
};

TEST_F(BottomBar, ThePlatformSchemeHasNoBottomBar)
{
    EXPECT_EQ(0, g_stUIScheme.bottomBarHeight);
    EXPECT_EQ(nullptr, m_frame->getBottomBar());
}

TEST_F(BottomBar, DateAndTimeOfTheStatusClockOnTheRight)
{
    setClock(124, 0, 31, 23, 59, 5);
    CKestaBottomBar* bar = makeBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(200, bar->getTextBarWidth()) << "the two halves of the date-and-time width";
    auto* time = dynamic_cast<CKestaBarIcon_base*>(bar->getChild(30142));
    auto* date = dynamic_cast<CKestaBarIcon_base*>(bar->getChild(30143));
    ASSERT_NE(nullptr, time);
    ASSERT_NE(nullptr, date);
    for (int id : {30141, 30148, 30149})
        EXPECT_EQ(nullptr, bar->getChild(id)) << id;
    EXPECT_EQ((RECT{700, 0, 800, 60}), rectIn(time));
    EXPECT_EQ((RECT{600, 0, 700, 60}), rectIn(date));
    char text[256];
    date->onGetPaintText(text, sizeof text);
    EXPECT_STREQ("2024-01-31", text);
    time->onGetPaintText(text, sizeof text);
    EXPECT_STREQ("23:59:05", text);
    EXPECT_STREQ("2024-01-31", date->paintedText()) << "painted";
    EXPECT_STREQ("23:59:05", time->paintedText());
    int ids[CKestaReportBar::kIds];
    std::memset(ids, 0xFF, sizeof ids);
    EXPECT_EQ(0, bar->isNeedUpBottomIcons(20000, 0, ids)) << "nothing changed";
    EXPECT_EQ(0, ids[0]);
    setClock(124, 0, 31, 23, 59, 6);
    EXPECT_EQ(1, bar->isNeedUpBottomIcons(20005, 0, ids));
    EXPECT_EQ((std::vector<int>{30142}), listed(ids));
    EXPECT_EQ(0, bar->isNeedUpBottomIcons(20003, 0, ids));
    m_frame->onTestReport(20005, 0, nullptr, 0);
    settle();
    EXPECT_STREQ("23:59:06", time->paintedText()) << "the frame's routing repainted it";
    delete bar;
}

TEST_F(BottomBar, BeforeTheFirstStatusBothAreEmptyAndTheTimeGetsNoMaintain)
{
    setClock(0, 0, 0, 0, 0, 0);
    CKestaBottomBar* bar = makeBar();
    ASSERT_NE(nullptr, bar);
    auto* time = dynamic_cast<CKestaBarIcon_base*>(bar->getChild(30142));
    auto* date = dynamic_cast<CKestaBarIcon_base*>(bar->getChild(30143));
    ASSERT_NE(nullptr, time);
    ASSERT_NE(nullptr, date);
    char text[256] = "x";
    date->onGetPaintText(text, sizeof text);
    EXPECT_STREQ("", text);
    time->onGetPaintText(text, sizeof text);
    EXPECT_STREQ("", text);
    kit_test_trace_start();
    bar->resetContent(-1);
    settle();
    const auto toTime = guitest::traced({MSG_MAINTAIN}, time->getHwnd());
    const auto toDate = guitest::traced({MSG_MAINTAIN}, date->getHwnd());
    EXPECT_TRUE(toTime.empty());
    EXPECT_EQ(1u, toDate.size());
    delete bar;
}

TEST_F(BottomBar, TheModuleIndicatorsSitAtTheLeftWithTheirTexts)
{
    CKestaBottomBarIcon_CLIAcc cli("cli");
    CKestaBottomBarIcon_ManNET man("man");
    char text[256];
    cli.onGetPaintText(text, sizeof text);
    EXPECT_STREQ("Remote/CLI", text);
    man.onGetPaintText(text, sizeof text);
    EXPECT_STREQ("", text);
    EXPECT_STREQ("BB_CLIAcc_2states.png", cli.onGetIconFileName());
    EXPECT_STREQ("BB_ManNET_2states.png", man.onGetIconFileName());
    EXPECT_EQ(2, cli.onGetPaintIconNumber());
    EXPECT_EQ(0, cli.onGetPaintIconIndex());
    RECT rc{0, 0, 140, 40};
    cli.getPaint_textrect(&rc);
    EXPECT_EQ((RECT{40, 0, 140, 40}), rc) << "one bar height to the right";
}

}  // namespace
