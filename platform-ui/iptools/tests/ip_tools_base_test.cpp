// The IP test tab base: every network question 0 without a network client,
// the defaults of every operation, the subnet index both ways, the port
// change only from a main page, and the network context a save attaches.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <cstring>
#include <functional>

using namespace iptoolstest;

namespace {

in_addr addr(const char* text)
{
    in_addr a{};
    inet_pton(AF_INET, text, &a);
    return a;
}

std::string text(const in_addr& a)
{
    char buf[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &a, buf, sizeof buf);
    return buf;
}

// A result that hands out a status object recording what it is filled from.
class CRecordNetStat : public CKestaResult_NetStat {
public:
    explicit CRecordNetStat(std::vector<std::string>* log) : CKestaResult_NetStat(1002), m_log(log) {}
    int fillSetup(CKestaProfile_NetSetup* profile) override
    {
        m_log->push_back(profile ? "fillSetup profile" : "fillSetup null");
        setupFrom = profile;
        return CKestaResult_NetStat::fillSetup(profile);
    }
    int fillResult(CKestaResult_NetStat* other) override
    {
        m_log->push_back(other ? "fillResult status" : "fillResult null");
        resultFrom = other;
        return CKestaResult_NetStat::fillResult(other);
    }
    std::vector<std::string>* m_log;
    CKestaProfile_NetSetup* setupFrom = nullptr;
    CKestaResult_NetStat* resultFrom = nullptr;
};

class CRecordResult : public CKestaResult_IpTools {
public:
    CRecordResult() : CKestaResult_IpTools(1002) {}
    CKestaResult_NetStat* allocNetStatOBJ() override
    {
        log.push_back("allocNetStatOBJ");
        made = new CRecordNetStat(&log);
        return made;
    }
    std::vector<std::string> log;
    CRecordNetStat* made = nullptr;
};

class TabBase : public IpToolsTest {
protected:
    // Gives the 1002 client an IPv4 status of own address and mask.
    void subnet(const char* own, const char* mask)
    {
        CKestaNetClient* net = addClient(1002, 1);
        ASSERT_NE(nullptr, net);
        const in_addr a = addr(own), m = addr(mask);
        net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipaddr(reinterpret_cast<const uint8_t*>(&a));
        net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(reinterpret_cast<const uint8_t*>(&m));
    }
};

TEST_F(TabBase, WithoutANetworkClientEveryNetworkQuestionAnswersZero)
{
    ASSERT_EQ(nullptr, g_pKestaClient->getNetClientOBJ(1006));
    CKestaIpTools_Base tab("tab", 1006, 0, nullptr);
    EXPECT_EQ(nullptr, tab.getNetClient());
    EXPECT_EQ(nullptr, tab.getUISettings());
    EXPECT_EQ(0, tab.isAbleNetConnect());
    EXPECT_EQ(0, tab.isAbleNetDisconnect());
    EXPECT_EQ(0, tab.isIPV6Connected());
    int noGateway = 7, noDns = 7;
    EXPECT_EQ(0, tab.isAbleReachDest("192.168.0.1", &noGateway, &noDns));
    EXPECT_EQ(0, noGateway);
    EXPECT_EQ(0, noDns);
    EXPECT_EQ(0, tab.isAbleReachDest("host", nullptr, nullptr));

    CRecordResult result;
    EXPECT_EQ(0, tab.saveResultBegin(&result, "r"));
    ASSERT_NE(nullptr, result.made) << "the status object is still attached";
    EXPECT_TRUE(result.made->setupFrom == nullptr && result.made->resultFrom == nullptr) << "nothing copied";
    EXPECT_EQ(std::vector<std::string>{"allocNetStatOBJ"}, result.log);
}

TEST_F(TabBase, EveryOperationHasItsNotAbleDefault)
{
    CKestaIpTools_Base tab("tab", 1002, 0, nullptr);
    struct Case {
        const char* op;
        std::function<long()> call;
        long expected;
    };
    const Case cases[] = {
        {"switchToResultTab", [&] { return long(tab.switchToResultTab()); }, 0},
        {"updateResults", [&] { return long(tab.updateResults()); }, 0},
        {"isAbleClose(0)", [&] { return long(tab.isAbleClose(0)); }, 1},
        {"isAbleClose(1)", [&] { return long(tab.isAbleClose(1)); }, 1},
        {"getCloseTitle", [&] { return long(tab.getCloseTitle() != nullptr); }, 0},
        {"getCloseInfo", [&] { return long(tab.getCloseInfo() != nullptr); }, 0},
        {"isAbleStartTest", [&] { return long(tab.isAbleStartTest()); }, 0},
        {"isAbleStopTest", [&] { return long(tab.isAbleStopTest()); }, 0},
        {"isAblePauseTest", [&] { return long(tab.isAblePauseTest()); }, 0},
        {"isAbleResumeTest", [&] { return long(tab.isAbleResumeTest()); }, 0},
        {"isAbleLaunchBrowser", [&] { return long(tab.isAbleLaunchBrowser()); }, 0},
        {"startTest", [&] { return long(tab.startTest()); }, -1},
        {"stopTest", [&] { return long(tab.stopTest()); }, -1},
        {"pauseTest", [&] { return long(tab.pauseTest()); }, -1},
        {"resumeTest", [&] { return long(tab.resumeTest()); }, -1},
        {"launchBrowser", [&] { return long(tab.launchBrowser()); }, -1},
        {"getSavingOBJ", [&] { return long(tab.getSavingOBJ(nullptr, 0) != nullptr); }, 0},
        {"saveResultBegin(null)", [&] { return long(tab.saveResultBegin(nullptr, "n")); }, 0},
        {"saveResultEnd", [&] { return long(tab.saveResultEnd(nullptr, "n", 1)); }, 0},
        {"onClose", [&] { return long(tab.onClose()); }, 0},
        {"resetToolBox", [&] { return long(tab.resetToolBox(-1)); }, 0},
        {"changeTestPort", [&] { return long(tab.changeTestPort(1004)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(c.expected, c.call());
    }
}

TEST_F(TabBase, NothingToSaveLeavesAnEmptyName)
{
    CKestaIpTools_Base tab("tab", 1002, 0, nullptr);
    char name[32] = "stale name";
    EXPECT_EQ(nullptr, tab.getSavingOBJ(name, sizeof name));
    EXPECT_STREQ("", name);
}

TEST_F(TabBase, TheSubnetIndexOfAClassCNetwork)
{
    subnet("192.168.0.101", "255.255.255.0");
    const struct {
        const char* address;
        int index;
    } cases[] = {{"192.168.0.7", 7},     {"192.168.0.254", 254}, {"192.168.0.0", 0},
                 {"192.168.0.101", 101}, {"192.168.1.1", 257},   {"192.167.255.255", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const in_addr a = addr(c.address);
        int index = -999;
        EXPECT_EQ(1, CKestaIpTools_Base::Addr2SubIndex(1002, &a, &index));
        EXPECT_EQ(c.index, index);
        in_addr back{};
        EXPECT_EQ(1, CKestaIpTools_Base::SubIndex2Addr(1002, c.index, &back));
        EXPECT_EQ(c.address, text(back));
    }
    for (int i = 0; i <= 255; ++i) {
        in_addr a{};
        int index = -1;
        ASSERT_EQ(1, CKestaIpTools_Base::SubIndex2Addr(1002, i, &a));
        EXPECT_EQ("192.168.0." + std::to_string(i), text(a));
        ASSERT_EQ(1, CKestaIpTools_Base::Addr2SubIndex(1002, &a, &index));
        EXPECT_EQ(i, index);
    }
}

TEST_F(TabBase, TheSubnetIndexOfASlash30)
{
    subnet("10.0.0.6", "255.255.255.252");
    const struct {
        const char* address;
        int index;
    } cases[] = {{"10.0.0.4", 0}, {"10.0.0.5", 1}, {"10.0.0.7", 3}, {"10.0.0.9", 5}, {"10.0.0.3", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const in_addr a = addr(c.address);
        int index = -999;
        EXPECT_EQ(1, CKestaIpTools_Base::Addr2SubIndex(1002, &a, &index));
        EXPECT_EQ(c.index, index);
        in_addr back{};
        EXPECT_EQ(1, CKestaIpTools_Base::SubIndex2Addr(1002, c.index, &back));
        EXPECT_EQ(c.address, text(back));
    }
}

TEST_F(TabBase, TheSubnetIndexWithoutClientOrIPv4StatusAnswersZeroAndLeavesTheOutput)
{
    subnet("192.168.0.101", "255.255.255.0");
    const in_addr a = addr("192.168.0.7");
    struct Case {
        const char* what;
        int port;
        int mode;
    };
    for (const Case& c : {Case{"no client", 1006, 1}, Case{"IPv6 mode", 1002, 2}, Case{"dial-up mode", 1002, 4}}) {
        SCOPED_TRACE(c.what);
        if (c.port == 1002)
            addClient(1002, c.mode);
        int index = 42;
        EXPECT_EQ(0, CKestaIpTools_Base::Addr2SubIndex(c.port, &a, &index));
        EXPECT_EQ(42, index);
        in_addr out = addr("1.2.3.4");
        EXPECT_EQ(0, CKestaIpTools_Base::SubIndex2Addr(c.port, 7, &out));
        EXPECT_EQ("1.2.3.4", text(out));
    }
}

TEST_F(TabBase, APortChangeReachesOnlyAMainPage)
{
    addClient(1002, 1);
    CProbePage* page = open(1002);
    ASSERT_NE(nullptr, page);
    // A tab inside another tab control: nothing changes.
    CTabControl holder("holder", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr));
    ASSERT_EQ(1, holder.createWindow(0, 0, 200, 100, 4001, page, 0, 0));
    auto* inner = new CKestaIpTools_Base("inner", 1002, 0, nullptr);
    ASSERT_EQ(1, inner->createWindow(0, 0, 100, 50, 4002, &holder, 0, 0));
    EXPECT_EQ(0, inner->changeTestPort(1004));
    settle();
    EXPECT_EQ(1002, page->getPortID());
    holder.destroyWindow(0);

    // The page's own tab: the page takes the port and builds itself anew.
    CKestaIpTools_Base* tab = page->getTestTab();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(0, tab->changeTestPort(1004));
    settle();
    EXPECT_EQ(1004, page->getPortID());
    ASSERT_NE(nullptr, page->getTestTab());
    EXPECT_EQ(105, page->getTestTabID());
    EXPECT_EQ(1004, page->getTestTab()->getPortID());
}

TEST_F(TabBase, ASaveAttachesTheSetupThenTheStatusOfThePort)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, net);
    CKestaIpTools_Base tab("tab", 1002, 0, nullptr);
    CRecordResult result;
    EXPECT_EQ(0, tab.saveResultBegin(&result, "r"));
    ASSERT_NE(nullptr, result.made);
    EXPECT_EQ(result.made, result.getNetStatOBJ(0)) << "attached to the result";
    EXPECT_EQ((std::vector<std::string>{"allocNetStatOBJ", "fillSetup profile", "fillResult status"}), result.log);
    EXPECT_EQ(net->getStoreOBJ_NetSetup(), result.made->setupFrom);
    EXPECT_EQ(net->getStoreOBJ_NetStat(), result.made->resultFrom);
    // A second save fills the same object.
    EXPECT_EQ(0, tab.saveResultBegin(&result, "r"));
    EXPECT_EQ(5u, result.log.size());
}

}  // namespace
