// The page factory: the platform's rows, the features first, parameter words
// read only when the request holds them; the web-page launchers.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "platform-ui/shell/pages/KestaHomePage.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

using namespace shelltest;

namespace {

class PageFactory : public ShellTest {
protected:
    CMainPage* go(int id, const void* param = nullptr, int size = 0, int keep = 0)
    {
        m_frame->gotoPage(id, param, size, keep, 0, 0);
        settle();
        return m_frame->getMainPage(id);
    }
};

TEST_F(PageFactory, HomeAndAdvancedToolsPagesByIndex)
{
    struct {
        int id;
        int home;
        int number;
    } const cases[] = {{31005, 1, 0}, {31007, 1, 2}, {31009, 1, 4}, {31104, 0, 0}, {31109, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CMainPage* page = go(c.id);
        ASSERT_NE(nullptr, page);
        auto* list = dynamic_cast<CKestaToolsListPage*>(page);
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.number, list->getPageNumber());
        EXPECT_EQ(c.home != 0, dynamic_cast<CKestaHomePage*>(page) != nullptr);
        EXPECT_STREQ(c.home ? "home page" : "advanced tools", page->getName());
    }
    EXPECT_EQ(nullptr, go(31010)) << "no row";
}

TEST_F(PageFactory, EveryRowIsBuiltThroughItsMakerAndEachIdHasOneRow)
{
    // The platform pages of the factory's table, and 32102, the settings
    // list's second page.
    std::set<int> expected = {31001, 31002, 31101, 31102, 32101, 32102, 32103, 32104,
                              32201, 32203, 32204, 32206, 32207, 32208, 33103, 33107};
    for (int id = 31005; id <= 31009; ++id)
        expected.insert(id);
    for (int id = 31104; id <= 31109; ++id)
        expected.insert(id);
    size_t count = 0;
    const kestapages::SRow* rows = kestapages::rows(&count);
    ASSERT_NE(nullptr, rows);
    std::map<int, int> rowsOf;  // id: the rows that name it
    int32_t done = 0, aborted = 0;
    const stKestaSeqPageParam flags{&done, &aborted};
    for (size_t i = 0; i < count; ++i) {
        const kestapages::SRow& row = rows[i];
        ASSERT_LE(row.first, row.last);
        for (int id = row.first; id <= row.last; ++id) {
            SCOPED_TRACE(id);
            ++rowsOf[id];
            // The boot and shutdown pages take the flags; the others nothing.
            const bool withFlags = id == 31001 || id == 31002;
            const kestapages::SCall call{id, withFlags ? &flags : nullptr,
                                         withFlags ? static_cast<int>(sizeof flags) : 0, 0};
            std::unique_ptr<CMainPage> made(row.make(call));
            ASSERT_NE(nullptr, made) << "the row's maker builds its page";
            if (withFlags)
                continue;
            // The factory reaches this row for the id: the same page.
            std::unique_ptr<CMainPage> asked(m_frame->allocMainPage(id, nullptr));
            ASSERT_NE(nullptr, asked);
            const CMainPage& madePage = *made;
            const CMainPage& askedPage = *asked;
            EXPECT_EQ(typeid(madePage), typeid(askedPage));
        }
    }
    std::set<int> ids;
    for (const auto& [id, n] : rowsOf) {
        EXPECT_EQ(1, n) << id << " in " << n << " rows: the later ones are never asked";
        ids.insert(id);
    }
    EXPECT_EQ(expected, ids);
}

TEST_F(PageFactory, AFeaturesPageWinsOverThePlatforms)
{
    std::vector<std::string> asked;
    hooks().page = [&](const std::string& feature, int id, void*) -> CMainPage* {
        asked.push_back(feature);
        return id == 32101 && feature == "wifi" ? new CRecordPage("feature settings") : nullptr;
    };
    CMainPage* page = go(32101);
    ASSERT_NE(nullptr, page);
    EXPECT_STREQ("feature settings", page->getName());
    EXPECT_EQ((std::vector<std::string>{"voip", "iptv", "bluetooth", "wifi"}), asked);
    asked.clear();
    EXPECT_NE(nullptr, dynamic_cast<CKestaHomePage*>(go(31005)));
    EXPECT_EQ((std::vector<std::string>{"voip", "iptv", "bluetooth", "wifi", "netpcap", "fman", "ext1"}), asked);
}

TEST_F(PageFactory, AParameterWordIsReadOnlyWhenTheRequestHoldsIt)
{
    const int32_t three = 3;
    const uint16_t two = 7;
    struct {
        const void* param;
        int size;
        const char* want;
    } const cases[] = {{&three, 4, "tab 3"}, {&two, 2, "tab 0"}, {nullptr, 0, "tab 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto* page = dynamic_cast<CRecordPage*>(go(31101, c.param, c.size));
        ASSERT_NE(nullptr, page);
        ASSERT_FALSE(page->got.empty());
        EXPECT_EQ(c.want, page->got[0]);
    }
    auto* darada = dynamic_cast<CRecordPage*>(go(31102));
    ASSERT_NE(nullptr, darada);
    EXPECT_EQ("port 1002", darada->got[0]);
}

// The browser parameters the features' first hook sees.
class Launchers : public PageFactory {
protected:
    void SetUp() override
    {
        PageFactory::SetUp();
        hooks().page = [this](const std::string& feature, int id, void* param) -> CMainPage* {
            if (feature != "voip")
                return nullptr;
            ids.push_back(id);
            if (param && m_frame->pendingParamSize() == static_cast<int>(sizeof(stBrowserPage_param))) {
                stBrowserPage_param p;
                std::memcpy(&p, param, sizeof p);
                params.push_back(p);
            }
            auto* page = new CRecordPage("browser");
            page->browser = 1;
            return page;
        };
    }
    std::vector<int> ids;
    std::vector<stBrowserPage_param> params;
};

TEST_F(Launchers, HelpFromTheMenuAndFromTheKeyDifferInTheThirdFlag)
{
    m_frame->onGotoHelp(1, 0);
    settle();
    m_frame->onGotoHelp(0, 0);
    settle();
    ASSERT_EQ(2u, params.size());
    EXPECT_EQ((std::vector<int>{31402, 31402}), ids);
    for (const auto& p : params) {
        EXPECT_STREQ("http://127.0.0.1/en/helphome.html", p.homeUrl);
        EXPECT_STREQ(p.homeUrl, p.startUrl);
        EXPECT_EQ(0, p.flags[0]);
        EXPECT_EQ(0, p.flags[1]);
    }
    EXPECT_EQ(1, params[0].flags[2]);
    EXPECT_EQ(0, params[1].flags[2]);
    EXPECT_EQ(1, m_frame->getMainPageNumber()) << "the help replaces the stack";
}

TEST_F(Launchers, ABrowserAlreadyShowingIsWarnedOfOnce)
{
    stBrowserPage_param p{};
    ASSERT_EQ(1, m_frame->launchBrowser(31401, 1, &p));
    settle();
    ASSERT_EQ(1u, ids.size());
    EXPECT_EQ(0, m_frame->launchBrowser(31401, 1, &p));
    EXPECT_EQ(0, m_frame->launchBrowser(31401, 1, &p));
    settle();
    EXPECT_EQ(1u, ids.size());
    EXPECT_NE(nullptr, m_frame->getPopupDialog(CKestaMainFrame::IDD_BROWSERWARN));
    EXPECT_EQ(0, m_frame->launchBrowser(31401, 0, nullptr)) << "no parameter";
}

TEST_F(Launchers, TheStoredFilesPageComesFromTheFileManager)
{
    std::vector<std::string> asked;
    hooks().page = [&](const std::string& feature, int id, void*) -> CMainPage* {
        if (id != 33101)
            return nullptr;
        asked.push_back(feature);
        return feature == "fman" ? new CRecordPage("result manager") : nullptr;
    };
    m_frame->onGotoFileBrowser();
    settle();
    ASSERT_NE(nullptr, m_frame->getMainPage(33101));
    EXPECT_EQ("fman", asked.back());
}

TEST_F(Launchers, NoUsbDriveShowsTheErrorAndOpensNothing)
{
    if (UsbdIsPlugged())
        GTEST_SKIP() << "a USB drive is marked plugged on this machine";
    int shown = 0;
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            ++shown;
            d->endDialog(1, 0);
        }
    };
    m_frame->onGotoUsbdBrowser();
    m_frame->onStep = nullptr;
    settle();
    EXPECT_GE(shown, 1);
    // Only the browser counts: once the frame's second turns during the
    // dialog, its upkeep may ask for a page of its own.
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 33102));
    EXPECT_EQ(nullptr, m_frame->getMainPage(33102));
}

}  // namespace
