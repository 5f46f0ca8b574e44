// The connection tab on the kit's memory screen: the status page of the
// pair result and two service records a page, the unpair title, the
// passcode lines while not paired, the page moved back when records go, the
// tab without a client, and (with the brief flag cleared) the setup view's
// time-out and address.
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"

#include <cstring>
#include <string>
#include <vector>

using namespace bthtest;

namespace {

using Connect = CKestaBlueTooth_Connect;
using Status = CKestaBlueTooth_ConnStatus;
using ConnSetup = CKestaBlueTooth_ConnSetup;
using Rec = CKestaBTHServiceRecUICtrl;
const uint8_t kLocal[6] = {0x66, 0x55, 0x44, 0x33, 0x22, 0x11};

class ConnectTab : public BthShellTest {
protected:
    Connect* open(int flag = 1)
    {
        return dynamic_cast<Connect*>(openTab([flag] { return new Connect("Connection", 1004, flag); }));
    }
    Status* statusOf(Connect* tab) { return tab ? dynamic_cast<Status*>(tab->getChild(Connect::IDC_STATUS)) : nullptr; }
    // The pair report of record i of count: the local address, the phone's
    // name and the service count the fields give.
    std::vector<uint8_t> report(int32_t paired, int32_t count, int32_t index, const std::vector<uint8_t>& service,
                                const uint8_t* local = kLocal, int32_t services = -1)
    {
        std::vector<uint8_t> r = pairReport(paired ? 0 : 1, 1, paired, kPairedPhone, count, index, service);
        if (local)
            std::memcpy(r.data() + 28, local, 6);
        const std::string name = "Field Phone";
        std::memcpy(r.data() + 44, name.data(), name.size());
        qostore_put32(r.data() + 108, services < 0 ? count : services);
        return r;
    }
    void pairWith(int n)
    {
        for (int i = 0; i < n; ++i)
            feed(20503, report(1, n, i, namedService("Service " + std::to_string(i + 1))));
    }
    void maintain(CWnd* w)
    {
        w->postWndMessage(w, MSG_MAINTAIN, 0, 0);
        pump();
    }
    static std::pair<int, int> pages(Status* v)
    {
        int page = -1, count = -1;
        v->getSubHBoxInfo(&page, &count);
        return {page, count};
    }
    static std::string recTitle(Status* v, int i)
    {
        Rec* r = dynamic_cast<Rec*>(v->getChild(Status::IDC_RECORD + i));
        return r && r->isRecordPresent() ? caption(r, Rec::IDC_NAME) : "";
    }
};

TEST_F(ConnectTab, TheBriefTabShowsOnlyTheStatusViewAndAnswersAsAConnectionTab)
{
    Connect* tab = open(0);
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(nullptr, tab->getChild(Connect::IDC_SETUP)) << "brief mode";
    EXPECT_NE(nullptr, statusOf(tab));
    EXPECT_EQ(1, tab->isConnectWnd());
    EXPECT_EQ(0, tab->isWithSetupTab());
    EXPECT_EQ(0, tab->isAbleScanStop());
    EXPECT_EQ(0, tab->isAbleProbeServices());
    EXPECT_EQ(0, tab->getFlag());
    // Each switch builds a new status view, back on the status page.
    pairWith(2);
    statusOf(tab)->onSubHBoxChange(0, 1);
    pump();
    ASSERT_EQ(1, statusOf(tab)->getCurPage());
    tab->switchToStatusTab();
    pump();
    ASSERT_NE(nullptr, statusOf(tab));
    EXPECT_EQ(0, statusOf(tab)->getCurPage());
}

TEST_F(ConnectTab, ThreeRecordsMakeAStatusPageAndTwoRecordPages)
{
    feed(20500, deviceStatus(1, 1));
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    pairWith(3);
    maintain(v);
    EXPECT_EQ(std::make_pair(0, 3), pages(v));
    EXPECT_EQ("Pair Status : Accomplished", caption(v, Status::IDC_STATUS));
    EXPECT_EQ("11-22-33-44-55-66", caption(v, Status::IDC_LOCAL));
    EXPECT_EQ("Field Phone", caption(v, Status::IDC_NAME));
    EXPECT_EQ("01-02-03-04-05-06", caption(v, Status::IDC_REMOTE));
    EXPECT_EQ("3", caption(v, Status::IDC_SERVICES));
    EXPECT_FALSE(visible(v, Status::IDC_PASSCODE)) << "paired: no passcode";

    v->onSubHBoxChange(0, 1);
    pump();
    v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(1, v->getCurPage());
    EXPECT_EQ(nullptr, v->getChild(Status::IDC_LOCAL)) << "a record page has other controls";
    ASSERT_NE(nullptr, v->getChild(Status::IDC_RECORD));
    ASSERT_NE(nullptr, v->getChild(Status::IDC_RECORD + 1));
    EXPECT_EQ("1) Service 1", recTitle(v, 0));
    EXPECT_EQ("2) Service 2", recTitle(v, 1));
    EXPECT_EQ("Pair Status : Accomplished", caption(v, Status::IDC_STATUS));

    v->onSubHBoxChange(1, 2);
    pump();
    EXPECT_EQ(2, v->getCurPage());
    EXPECT_EQ("3) Service 3", recTitle(v, 0));
    auto* second = dynamic_cast<Rec*>(v->getChild(Status::IDC_RECORD + 1));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, second->isRecordPresent()) << "the second place has no record";
}

TEST_F(ConnectTab, TheStatusLineNamesTheRequestAndItsOutcome)
{
    const struct {
        const char* what;
        int32_t inProgress, accomplished, paired;
        const char* line;
    } cases[] = {
        {"finished unpair", 0, 0, 0, "UnPair Status : Finished"},
        {"unpair running", 1, 0, 0, "UnPair Status : In Progress..."},
        {"pair running", 1, 1, 0, "Pair Status : In Progress..."},
        {"paired", 0, 1, 1, "Pair Status : Accomplished"},
    };
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    EXPECT_EQ("Pair Status : ", caption(v, Status::IDC_STATUS)) << "no result yet";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        feed(20503, pairReport(c.inProgress, c.accomplished, c.paired, kPairedPhone, 0, 0, {}));
        maintain(v);
        EXPECT_EQ(c.line, caption(v, Status::IDC_STATUS));
    }
}

TEST_F(ConnectTab, ThePasscodeLinesGoOncePairedAndEmptyFieldsStayEmpty)
{
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    feed(20503, report(0, 0, 0, {}, nullptr, 0));
    maintain(v);
    EXPECT_TRUE(visible(v, Status::IDC_PASSTEXT));
    EXPECT_TRUE(visible(v, Status::IDC_PASSCODE));
    EXPECT_EQ("7319", caption(v, Status::IDC_PASSCODE));
    EXPECT_EQ("", caption(v, Status::IDC_LOCAL)) << "an all-zero local address";
    EXPECT_EQ("", caption(v, Status::IDC_SERVICES)) << "no remote service";
    EXPECT_EQ("01-02-03-04-05-06", caption(v, Status::IDC_REMOTE));

    feed(20503, report(1, 1, 0, namedService("Dial-up")));
    maintain(v);
    EXPECT_FALSE(visible(v, Status::IDC_PASSTEXT));
    EXPECT_FALSE(visible(v, Status::IDC_PASSCODE));
    EXPECT_EQ("11-22-33-44-55-66", caption(v, Status::IDC_LOCAL));
}

TEST_F(ConnectTab, AServiceCountBeyondTheResultsRoomShowsNothing)
{
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    for (int32_t count : {257, -1, 1 << 30}) {
        SCOPED_TRACE(count);
        feed(20503, report(1, 0, 0, {}, kLocal, count));
        maintain(v);
        EXPECT_EQ("", caption(v, Status::IDC_SERVICES));
    }
    feed(20503, report(1, 0, 0, {}, kLocal, 256));
    maintain(v);
    EXPECT_EQ("256", caption(v, Status::IDC_SERVICES));
}

TEST_F(ConnectTab, RecordsThatGoMoveALaterPageBackAndRebuildWhenItsKindChanges)
{
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    pairWith(5);
    maintain(v);
    EXPECT_EQ(std::make_pair(0, 4), pages(v));
    v->onSubHBoxChange(0, 3);
    pump();
    EXPECT_EQ("5) Service 5", recTitle(v, 0));

    // Three records left: page 3 is beyond the last, record page 2 shows.
    reset();
    pairWith(3);
    maintain(v);
    EXPECT_EQ(2, v->getCurPage());
    EXPECT_EQ("3) Service 3", recTitle(v, 0));
    EXPECT_NE(nullptr, v->getChild(Status::IDC_RECORD));

    // None left: the status page, its controls built again.
    reset();
    maintain(v);
    pump();
    EXPECT_EQ(0, v->getCurPage());
    EXPECT_EQ(nullptr, v->getChild(Status::IDC_RECORD));
    EXPECT_NE(nullptr, v->getChild(Status::IDC_LOCAL));
    EXPECT_EQ("Pair Status : ", caption(v, Status::IDC_STATUS));
}

class ConnectTabWithoutClient : public ConnectTab {
protected:
    void prepare() override
    {
        m_withClient = false;
        ConnectTab::prepare();
    }
};

TEST_F(ConnectTabWithoutClient, TheStatusLineIsThePairTitleAlone)
{
    Connect* tab = open();
    Status* v = statusOf(tab);
    ASSERT_NE(nullptr, v);
    maintain(v);
    EXPECT_EQ("Pair Status : ", caption(v, Status::IDC_STATUS));
    EXPECT_EQ("", caption(v, Status::IDC_NAME));
    EXPECT_TRUE(visible(v, Status::IDC_PASSCODE)) << "not paired: shown";
    EXPECT_EQ("7319", caption(v, Status::IDC_PASSCODE));
    EXPECT_EQ(0, tab->updateStatus());
}

// With the brief flag cleared: sub-tabs, and the setup view first when the
// user chose the tab.
class ConnectTabFull : public ConnectTab {
protected:
    void SetUp() override
    {
        ConnectTab::SetUp();
        CKestaBlueTooth_Base::m_bBriefUIMode = 0;
    }
    void TearDown() override
    {
        CKestaBlueTooth_Base::m_bBriefUIMode = 1;
        ConnectTab::TearDown();
    }
    ConnSetup* setupOf(Connect* tab)
    {
        return tab ? dynamic_cast<ConnSetup*>(tab->getChild(Connect::IDC_SETUP)) : nullptr;
    }
    void type(CTabControl* view, int id, const char* text)
    {
        view->setChildCaption(id, text);
        view->onCommand(static_cast<unsigned>(id), 61201, nullptr);
        pump();
    }
};

TEST_F(ConnectTabFull, TheEditsGoIntoThePairSetupMarkedModified)
{
    Connect* tab = open(0);
    ConnSetup* s = setupOf(tab);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(nullptr, statusOf(tab));
    EXPECT_NE(nullptr, s->getChild(ConnSetup::IDC_PROFILE)) << "the pair profile exists";
    unsigned char* pair = bth()->getSetupPtr_Pair();
    ASSERT_NE(nullptr, pair);
    CStoreOBJ_base* profile = bth()->getProfile_Pair();
    profile->forceOBJModified(0);
    type(s, ConnSetup::IDC_TIME, "45s");
    EXPECT_EQ(45, qostore_get32(pair + 8));
    EXPECT_EQ("45", caption(s, ConnSetup::IDC_TIME));
    EXPECT_TRUE(profile->isOBJModified());

    profile->forceOBJModified(0);
    type(s, ConnSetup::IDC_ADDRESS, "01-02-03-04-05-06");
    EXPECT_EQ(0, std::memcmp(pair + 12, kPairedPhone, 6));
    EXPECT_TRUE(profile->isOBJModified());
    type(s, ConnSetup::IDC_ADDRESS, "01-02-03-04-05");
    EXPECT_EQ(std::string(6, '\0'), std::string(reinterpret_cast<char*>(pair + 12), 6));
    EXPECT_EQ("00-00-00-00-00-00", caption(s, ConnSetup::IDC_ADDRESS));

    // The pair request shows the status sub-tab.
    tab->switchToStatusTab();
    pump();
    EXPECT_EQ(nullptr, setupOf(tab));
    EXPECT_NE(nullptr, statusOf(tab));
}

TEST_F(ConnectTabFull, ALoadedProfileWithoutAddressTakesTheScanSelection)
{
    Connect* tab = open(0);
    ConnSetup* s = setupOf(tab);
    ASSERT_NE(nullptr, s);
    feed(20502, scanReport(0, 1, 0, 0xA7));
    bth()->getScanRetOBJ()->setScanSelIndex(0);
    unsigned char* pair = bth()->getSetupPtr_Pair();
    std::memset(pair + 12, 0, 6);
    s->onCommand(ConnSetup::IDC_PROFILE, 60101, nullptr);
    pump();
    EXPECT_EQ(0xA7, pair[12]);
    EXPECT_EQ("00-00-00-00-00-A7", caption(s, ConnSetup::IDC_ADDRESS));

    // An address of its own stays.
    pair[12] = 0x42;
    s->onCommand(ConnSetup::IDC_PROFILE, 60101, nullptr);
    pump();
    EXPECT_EQ(0x42, pair[12]);
}

}  // namespace
