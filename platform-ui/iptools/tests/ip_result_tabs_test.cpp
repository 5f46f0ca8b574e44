// The result template and the FTP download, FTP upload and HTTP get result
// tables on the kit's memory screen: the record of each case handed to the
// port's sub-client as its report, the cells read back by control id.
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebResults.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlSpinBox.h"

#include <cstring>
#include <regex>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

// Records what reaches it; overrides only what a case names.
class CProbeSub : public CTabControl {
public:
    explicit CProbeSub(std::vector<int>* codes)
        : CTabControl("probe sub", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_codes(codes)
    {
    }
    int onMaintain(int code) override
    {
        m_codes->push_back(code);
        return 0;
    }
    std::vector<int>* m_codes;
};

class CPlainTemplate : public CKestaNetTest_ResultTab {
public:
    using CKestaNetTest_ResultTab::CKestaNetTest_ResultTab;
    int onMaintain(int code) override
    {
        ++maintains;
        return CKestaNetTest_ResultTab::onMaintain(code);
    }
    int maintains = 0;
};

class CKindTemplate : public CKestaNetTest_ResultTab {
public:
    using CKestaNetTest_ResultTab::CKestaNetTest_ResultTab;
    int getResultTabID() override { return 7; }
    CWnd* allocRetTab(int kind) override
    {
        allocKind = kind;
        return new CProbeSub(&subCodes);
    }
    int onRetTabCreate(int kind) override
    {
        createKind = kind;
        created = getCurRetTab() != nullptr;
        return 0;
    }
    int allocKind = -1, createKind = -1;
    bool created = false;
    std::vector<int> subCodes;
};

class IpResultTabs : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        m_net = addClient(kManPort, 1);
        ASSERT_NE(nullptr, m_net);
        m_page = open(kManPort);
        ASSERT_NE(nullptr, m_page);
    }
    template <class T>
    T* client(CKestaClientOBJ_base* sub)
    {
        return dynamic_cast<T*>(sub);
    }
    // The tab over the page's client area, its messages handled.
    template <class T>
    T* make(T* tab)
    {
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        EXPECT_EQ(1, tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        m_made = tab;
        return tab;
    }
    void TearDown() override
    {
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    static CTabControl* table(CKestaNetTest_ResultTab* tab) { return dynamic_cast<CTabControl*>(tab->getCurRetTab()); }
    // The cell's text, or "(none)" when the page has no such control.
    static std::string cell(CKestaNetTest_ResultTab* tab, int id)
    {
        CTabControl* t = table(tab);
        if (!t || !t->getChild(id))
            return "(none)";
        char buf[128] = "";
        t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    void maintain(CKestaNetTest_ResultTab* tab)
    {
        CWnd::sendWndMessage(tab, MSG_MAINTAIN, 0, 1);
        pump();
    }
    // The selector to a position and its change notification.
    void choose(CKestaNetTest_ResultTab* tab, int index)
    {
        auto* spin = dynamic_cast<CHorizSpinBox*>(table(tab)->getChild(130));
        ASSERT_NE(nullptr, spin);
        spin->setCurIndex(index);
        table(tab)->onCommand(130, VHSN_SELCHANGED, spin);
        settle();
    }
    static int selectorIndex(CKestaNetTest_ResultTab* tab)
    {
        auto* spin = dynamic_cast<CHorizSpinBox*>(table(tab)->getChild(130));
        int index = -1;
        if (spin)
            spin->getCurIndex(&index);
        return index;
    }
    CKestaNetClient* m_net = nullptr;
    CWnd* m_made = nullptr;
};

// ---- the template ----

TEST_F(IpResultTabs, ATemplateOverridingNothingIsEmptyAndStillPostsItsMaintain)
{
    CPlainTemplate* tab = make(new CPlainTemplate("Result", kManPort));
    EXPECT_EQ(nullptr, tab->getCurRetTab());
    EXPECT_EQ(1, tab->maintains);
    EXPECT_EQ(0, tab->onMaintain(0));
}

TEST_F(IpResultTabs, TheTemplateLogsItsEndUnderItsOwnSourceName)
{
    const int32_t level = __quor_log_level;
    const struct {
        int32_t level;
        bool logged;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        __quor_log_level = c.level;
        testing::internal::CaptureStderr();
        auto* tab = new CPlainTemplate("Result", kManPort);
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        ASSERT_EQ(1, tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        const std::string lines = testing::internal::GetCapturedStderr();
        __quor_log_level = level;
        tab->destroyWindow(0);
        settle();
        const std::regex line(R"(inf\(iptl_testtmpl:[0-9]{4} onCreateChild\) done!\(ret=0\))");
        EXPECT_EQ(c.logged, std::regex_search(lines, line)) << lines;
        EXPECT_EQ(std::string::npos, lines.find("KestaNetTest_ResultTab")) << lines;
    }
}

TEST_F(IpResultTabs, TheKindReachesTheSubTabWhichCoversTheClientAsChild101)
{
    CKindTemplate* tab = make(new CKindTemplate("Result", kManPort));
    EXPECT_EQ(7, tab->allocKind);
    EXPECT_EQ(7, tab->createKind);
    EXPECT_TRUE(tab->created) << "called once the window exists";
    CWnd* sub = tab->getCurRetTab();
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(101, sub->getID());
    RECT outer{}, inner{};
    tab->getClientRect(&outer);
    EXPECT_EQ(clientOnScreen(tab).left, clientOnScreen(sub).left);
    EXPECT_EQ(clientOnScreen(tab).top, clientOnScreen(sub).top);
    sub->getClientRect(&inner);
    EXPECT_EQ(outer.right - outer.left, inner.right - inner.left);
    EXPECT_EQ(outer.bottom - outer.top, inner.bottom - inner.top);
    EXPECT_EQ(std::vector<int>{0}, tab->subCodes) << "the posted maintain";
    tab->subCodes.clear();
    maintain(tab);
    EXPECT_EQ(std::vector<int>{0}, tab->subCodes) << "flag 1 arrives as 0";
}

// ---- FTP ----

struct SFtpCase {
    const char* name;
    int abort, down, error, overall;
    const char* status;
};

const SFtpCase kFtpStatus[] = {
    {"abort over both flags", 1, 1, 1, 6, "Test Abort"},
    {"down over error", 0, 1, 1, 6, "Error: Connection Down!"},
    {"error", 0, 0, 1, 6, "Error: Connection Error!"},
    {"step 2", 0, 0, 0, 2, "N/A"},
    {"step 4", 0, 0, 0, 4, "In Progress..."},
    {"step 6", 0, 0, 0, 6, "PASS"},
    {"step 3", 0, 0, 0, 3, ""},
};

template <class Result, class Client, class Record>
void ftpStatusCases(Client* c, Result* tab, int report)
{
    for (const SFtpCase& k : kFtpStatus) {
        SCOPED_TRACE(k.name);
        Record r{};
        r.set_flag_abort(k.abort);
        r.set_flag_conndown(k.down);
        r.set_flag_connerror(k.error);
        r.set_overall_step(k.overall);
        ASSERT_EQ(0, c->addDataReport(kManPort, report, &r, static_cast<int>(sizeof r)));
        CWnd::sendWndMessage(tab, MSG_MAINTAIN, 0, 1);
        EXPECT_EQ(k.status, [&] {
            char buf[128] = "";
            dynamic_cast<CTabControl*>(tab->getCurRetTab())->getChildCaption(101, buf, sizeof buf);
            return std::string(buf);
        }());
    }
}

TEST_F(IpResultTabs, FtpStatusPrecedenceBothDirections)
{
    auto* get = client<CKestaNetTestClient_ftpget>(m_net->getClient_ftpget());
    auto* put = client<CKestaNetTestClient_ftpput>(m_net->getClient_ftpput());
    ASSERT_NE(nullptr, get);
    ASSERT_NE(nullptr, put);
    {
        SCOPED_TRACE("download");
        auto* tab = make(new CKestaIpTools_FtpgetResult("Result", kManPort, get));
        ftpStatusCases<CKestaIpTools_FtpgetResult, CKestaNetTestClient_ftpget, stIPC_FTPGET_result>(get, tab, 20114);
        tab->destroyWindow(0);
        m_made = nullptr;
    }
    SCOPED_TRACE("upload");
    auto* tab = make(new CKestaIpTools_FtpputResult("Result", kManPort, put));
    ftpStatusCases<CKestaIpTools_FtpputResult, CKestaNetTestClient_ftpput, stIPC_FTPPUT_result>(put, tab, 20115);
}

TEST_F(IpResultTabs, FtpTransferCellsFollowTheTransferStep)
{
    struct {
        bool upload;
        int32_t step;
        bool shown;
    } const cases[] = {{false, 3, false}, {false, 4, true}, {false, 5, true}, {false, 6, true},
                       {true, 3, false},  {true, 4, true},  {true, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upload ? "upload " : "download ") + std::to_string(c.step));
        stIPC_FTPGET_result r{};
        r.set_overall_step(6);
        r.set_step_ctrlconn(6);
        r.set_srv_resp(20);
        r.set_step_datatran(c.step);
        r.set_data_time(1500);
        r.set_data_size(5 * kGiB);
        r.set_speedcur(1024);
        CKestaNetTest_ResultTab* tab = nullptr;
        if (c.upload) {
            auto* put = client<CKestaNetTestClient_ftpput>(m_net->getClient_ftpput());
            put->addDataReport(kManPort, 20115, &r, static_cast<int>(sizeof r));
            tab = make(new CKestaIpTools_FtpputResult("Result", kManPort, put));
        } else {
            auto* get = client<CKestaNetTestClient_ftpget>(m_net->getClient_ftpget());
            get->addDataReport(kManPort, 20114, &r, static_cast<int>(sizeof r));
            tab = make(new CKestaIpTools_FtpgetResult("Result", kManPort, get));
        }
        EXPECT_EQ("20 ms", cell(tab, 102));
        EXPECT_EQ(c.shown ? "1500 ms" : "", cell(tab, 103));
        EXPECT_EQ(c.shown ? "5.000 GB" : "", cell(tab, 104));
        EXPECT_EQ(c.shown ? "42.950 Gbit" : "", cell(tab, 105));
        choose(tab, 1);
        EXPECT_EQ(c.shown ? "1.000 kB/s" : "", cell(tab, 106));
        EXPECT_EQ(c.shown ? "8.192 kbit/s" : "", cell(tab, 107));
        tab->destroyWindow(0);
        m_made = nullptr;
    }
}

TEST_F(IpResultTabs, FtpPagesSwitchWithTheSelectorOnly)
{
    auto* get = client<CKestaNetTestClient_ftpget>(m_net->getClient_ftpget());
    auto* tab = make(new CKestaIpTools_FtpgetResult("Result", kManPort, get));
    auto* first = dynamic_cast<CKestaNetTest_FtpgetRetTab2*>(table(tab));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, first->getPage());
    EXPECT_EQ(0, selectorIndex(tab));
    EXPECT_EQ(0, first->isWithFTPLineRate());
    EXPECT_EQ("(none)", cell(tab, 106));

    // Other commands: nothing rebuilt.
    CWnd* selector = table(tab)->getChild(130);
    table(tab)->onCommand(130, 0, selector);
    table(tab)->onCommand(131, VHSN_SELCHANGED, nullptr);
    settle();
    EXPECT_EQ(1, first->getPage());
    EXPECT_EQ(selector, table(tab)->getChild(130));

    choose(tab, 1);
    EXPECT_EQ(2, first->getPage());
    EXPECT_EQ(1, selectorIndex(tab));
    EXPECT_EQ("", cell(tab, 101));
    for (int id = 102; id <= 105; ++id)
        EXPECT_EQ("(none)", cell(tab, id)) << id;
    for (int id = 106; id <= 113; ++id)
        EXPECT_EQ("", cell(tab, id)) << id;

    choose(tab, 0);
    EXPECT_EQ(1, first->getPage());
    EXPECT_EQ(0, selectorIndex(tab));
    EXPECT_EQ("", cell(tab, 105));
}

TEST_F(IpResultTabs, AnAllZeroRecordOrNoneShowsEveryCellEmpty)
{
    for (bool withClient : {true, false}) {
        SCOPED_TRACE(withClient ? "zero record" : "no client");
        auto* get = withClient ? client<CKestaNetTestClient_ftpget>(m_net->getClient_ftpget()) : nullptr;
        auto* tab = make(new CKestaIpTools_FtpgetResult("Result", kManPort, get));
        table(tab)->setChildCaption(101, "x");
        maintain(tab);
        for (int id = 101; id <= 105; ++id)
            EXPECT_EQ("", cell(tab, id)) << id;
        choose(tab, 1);
        for (int id = 106; id <= 113; ++id)
            EXPECT_EQ("", cell(tab, id)) << id;
        tab->destroyWindow(0);
        m_made = nullptr;
    }
}

// ---- HTTP ----

struct SHttpCase {
    const char* name;
    int32_t head, download;
    const char* time;
    const char* bytes;
    const char* bits;
};

TEST_F(IpResultTabs, HttpHeadAloneThenTheSums)
{
    const SHttpCase cases[] = {
        {"head in progress", 4, 3, "40 ms", "300 Bytes", "2.400 kbit"},
        {"download in progress", 6, 4, "100 ms", "1.000 MB", "8.391 Mbit"},
        {"download failed", 6, 5, "100 ms", "1.000 MB", "8.391 Mbit"},
        {"download passed", 6, 6, "100 ms", "1.000 MB", "8.391 Mbit"},
        {"neither reached", 3, 3, "", "", ""},
    };
    auto* http = client<CKestaNetTestClient_httpget>(m_net->getClient_httpget());
    ASSERT_NE(nullptr, http);
    auto* tab = make(new CKestaIpTools_HttpgetResult("Result", kManPort, http));
    for (const SHttpCase& c : cases) {
        SCOPED_TRACE(c.name);
        stIPC_HTTPGET_result r{};
        r.set_step_gethead(c.head);
        r.set_step_download(c.download);
        r.set_time_head(40);
        r.set_time_data(60);
        r.set_size_head(300);
        r.set_size_data(1 << 20);
        ASSERT_EQ(0, http->addDataReport(kManPort, 20116, &r, static_cast<int>(sizeof r)));
        maintain(tab);
        EXPECT_EQ(c.time, cell(tab, 103));
        EXPECT_EQ(c.bytes, cell(tab, 104));
        EXPECT_EQ(c.bits, cell(tab, 105));
    }
}

TEST_F(IpResultTabs, HttpStatusPrecedenceAndLargeSums)
{
    struct {
        int abort, down, error;
        const char* status;
    } const cases[] = {
        {1, 1, 1, "Test Abort"},
        {0, 1, 1, "Error: Connection Down!"},
        {0, 0, 1, "Error: Connection Error!"},
        {0, 0, 0, "PASS"},
    };
    auto* http = client<CKestaNetTestClient_httpget>(m_net->getClient_httpget());
    auto* tab = make(new CKestaIpTools_HttpgetResult("Result", kManPort, http));
    EXPECT_EQ(0, dynamic_cast<CKestaNetTest_HttpgetRetTab2*>(table(tab))->isWithHTTPLineRate());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        stIPC_HTTPGET_result r{};
        r.set_flag_abort(c.abort);
        r.set_err_connectdown(c.down);
        r.set_err_connecterr(c.error);
        r.set_overall_step(6);
        r.set_step_download(6);
        r.set_size_head(INT32_MAX);
        r.set_size_data(INT32_MAX);
        http->addDataReport(kManPort, 20116, &r, static_cast<int>(sizeof r));
        maintain(tab);
        EXPECT_EQ(c.status, cell(tab, 101));
        EXPECT_EQ("4.000 GB", cell(tab, 104)) << "summed in 64 bits";
    }
}

// ---- the UI-settings words ----

TEST_F(IpResultTabs, UiWordsByIndexAndKeptAcrossTabs)
{
    stIPC_IPTOOLS_uiprof* block = m_net->getUISettings();
    ASSERT_NE(nullptr, block);
    // The page's own tabs may have set words already (the Setup tab's sub-tab).
    const std::vector<int32_t> before(std::begin(block->words), std::end(block->words));
    int32_t v = 77;
    EXPECT_EQ(-1, kestaIpToolsGetUIWord(block, -1, &v));
    EXPECT_EQ(-1, kestaIpToolsGetUIWord(block, 24, &v));
    EXPECT_EQ(77, v);
    EXPECT_EQ(-1, kestaIpToolsSetUIWord(block, -1, 5));
    EXPECT_EQ(-1, kestaIpToolsSetUIWord(block, 24, 5));
    EXPECT_EQ(-1, kestaIpToolsSetUIWord(nullptr, 0, 5));
    EXPECT_EQ(before, std::vector<int32_t>(std::begin(block->words), std::end(block->words)));

    EXPECT_EQ(0, kestaIpToolsSetUIWord(block, 21, 1));
    EXPECT_EQ(0, kestaIpToolsSetUIWord(block, 23, -4));
    for (int round = 0; round < 2; ++round) {
        CKestaIpTools_Base tab("tab", kManPort, 0, nullptr);
        EXPECT_EQ(0, kestaIpToolsGetUIWord(tab.getUISettings(), 21, &v));
        EXPECT_EQ(1, v);
        EXPECT_EQ(0, kestaIpToolsGetUIWord(tab.getUISettings(), 23, &v));
        EXPECT_EQ(-4, v);
    }
}

}  // namespace
