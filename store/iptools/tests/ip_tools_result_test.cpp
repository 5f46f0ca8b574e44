// The IP test result base: the network-status object it owns and stores
// as its environment sections, made before a save or a load and dropped by
// the clean-up, and the factory's network-status rows.
#include "store/KestaFeatureRecords.h"
#include "store/KestaMxml.h"
#include "store/StoreManager_base.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using iptest::bytes;
using iptest::kManPort;
using iptest::kWifiPort;

// Builds a small concrete result on the IP test result base, with one integer as its measurement,
// and drives it through save, load, clean-up and the single hooks. result() picks the class by
// port, and snapshot() copies factory-made setup and status records into the status object the
// result owns. The tests then compare that object with what a second result reads from the stored
// file. getNetStatOBJ(1) makes the object when there is none, while getNetStatOBJ(0) only looks,
// so the order of these calls decides what a test sees.
constexpr int kPingResult = 12101;

// A test record's stand-in: one measured value as its measurement part.
class CTestIpResult : public CKestaResult_IpTools {
public:
    using CKestaResult_IpTools::CKestaResult_IpTools;
    // stored() looks for files of this type under ipping-result, so the number and that directory
    // name have to stay in step.
    int getStoreType() override { return kPingResult; }
    int onSaveImpl_measresult(mxml_node_t* data, const char*) override
    {
        // mxmlNewElement appends as the last child, so the element lands behind the environment
        // sections written before it.
        mxmlElementSetAttrf(mxmlNewElement(data, "testresult"), "value", "%d", value);
        return 0;
    }
    int onLoadImpl_measresult(mxml_node_t* data, const char*, const char*) override
    {
        // A missing element gives -1 and not the initial 0, which tells a load that found nothing
        // from a hook that never ran.
        mxml_node_t* e = kestamxml_find(data, "testresult");
        value = e ? kestamxml_load_int(e, "value", -1) : -1;
        return 0;
    }
    int value = 0;
};

class CTestIpResult_EthComm : public CTestIpResult {
public:
    using CTestIpResult::CTestIpResult;
    // The base calls this when it needs a status object, both for getNetStatOBJ(1) and during a
    // load. The new object belongs to the base from then on, and cleanup() drops it.
    CKestaResult_NetStat* allocNetStatOBJ() override { return new CKestaResult_NetStat_EthComm(getStorePortID()); }
};

// The choice has to match the factory's for type 12100: kManPort gets the Ethernet variant, other
// ports the plain one. Otherwise snapshot() would fill one kind of status from the other.
std::unique_ptr<CTestIpResult> result(int port)
{
    if (port == kManPort)
        return std::make_unique<CTestIpResult_EthComm>(port);
    return std::make_unique<CTestIpResult>(port);
}

class IpToolsResult : public kestatest::KestaFixture {
protected:
    // For example, stored(kManPort, "ping1") is home/kesta/kesta-rslt/manport/ipping-result/ping1
    // below the fixture's root.
    std::string stored(int port, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-rslt/") + CStoreManager_base::portID2portStr(port) + "/ipping-result/" +
                  name);
    }
    // A result with a snapshot of a filled setup and a connected status.
    std::unique_ptr<CTestIpResult> snapshot(int port, const char* password = "p@ss w0rd")
    {
        // Both records die when this function returns, yet the tests read the snapshot later, so
        // the result's own object must not point into them.
        std::unique_ptr<CStoreOBJ_base> setupObj(m_manager->allocStoreOBJ(port, 10101));
        std::unique_ptr<CStoreOBJ_base> statusObj(m_manager->allocStoreOBJ(port, 12100));
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(setupObj.get());
        auto* status = dynamic_cast<CKestaResult_NetStat*>(statusObj.get());
        EXPECT_TRUE(setup && status);
        auto r = result(port);
        // EXPECT_TRUE lets the function run on, and an ASSERT cannot be used in a function that
        // returns a value. This return keeps the null pointers from being used; the result then
        // has no snapshot.
        if (!setup || !status)
            return r;
        // Defaults go in first because the fill calls and the net mode overwrite parts of them.
        setup->initDefault();
        iptest::fillPppoe(setup->getPtr_PPPoE(), password);
        iptest::fillIpv4(setup->getPtr_IPv4());
        setup->setNetMode(KESTA_NETMODE_IPV4);
        status->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
        iptest::setV4(status->getPtr_IPv4()->ipaddr(), "192.0.2.10");
        // Not each port's status has this part, hence the null check. The 6 is a marker: after a
        // load the state must read 0, which shows that it was not stored.
        if (stIPC_ETHPORT_status* port = status->getPtr_PortStat())
            port->set_state(6);
        r->forceOBJValid(1);  // measured, as a test tab holds it
        r->value = 42;
        CKestaResult_NetStat* own = r->getNetStatOBJ(1);
        own->fillSetup(setup);
        own->fillResult(status);
        return r;
    }
};

TEST_F(IpToolsResult, TheSavedResultCarriesTheSnapshotInItsSectionOrder)
{
    // The lists are compared whole, so order counts: setup sections, then result sections, then
    // the measurement. kManPort has one more Ethernet element at the head of both groups, 11
    // elements against 9.
    const struct {
        int port;
        std::vector<std::string> env;
    } cases[] = {
        {kManPort,
         {"ethcomm_setup", "pppoe-setup", "dialup-setup", "ipv4-setup", "ipv6-setup", "ethcomm_status", "pppoe-result",
          "dialup-result", "ipv4-result", "ipv6-result", "testresult"}},
        {kWifiPort,
         {"pppoe-setup", "dialup-setup", "ipv4-setup", "ipv6-setup", "pppoe-result", "dialup-result", "ipv4-result",
          "ipv6-result", "testresult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        auto r = snapshot(c.port);
        ASSERT_EQ(0, r->saveStore("ping1"));
        // No OEM or advanced parts were set, so the environment comes first.
        EXPECT_EQ(c.env, kestatest::childElements(stored(c.port, "ping1")));

        // A fresh result starts with value 0 and no status object, so whatever it holds after the
        // load came from the file.
        auto back = result(c.port);
        EXPECT_EQ(nullptr, back->getNetStatOBJ(0));
        ASSERT_EQ(0, back->loadStore("ping1"));
        CKestaResult_NetStat* status = back->getNetStatOBJ(0);
        ASSERT_NE(nullptr, status) << "made by onLoadBegin";
        EXPECT_EQ(c.port == kManPort, dynamic_cast<CKestaResult_NetStat_EthComm*>(status) != nullptr);
        EXPECT_EQ(42, back->value);
        EXPECT_EQ(KESTA_STEP_PASS, status->getPtr_IPv4()->allstep());
        EXPECT_EQ("192.0.2.10", iptest::v4(status->getPtr_IPv4()->ipaddr()));
        // Whole blocks are compared byte for byte. The PPPoE block is not among them, since its
        // password is written empty and so cannot come back the same.
        EXPECT_EQ(bytes(r->getNetStatOBJ(0)->getSetupCopy().ipv4), bytes(status->getSetupCopy().ipv4));
        EXPECT_EQ(bytes(r->getNetStatOBJ(0)->getSetupCopy().portset), bytes(status->getSetupCopy().portset));
        // The port status is used without a null check, which relies on the Ethernet class made
        // for this port. Its ethcomm_status element is in the file, yet the 6 from snapshot()
        // comes back as 0.
        if (c.port == kManPort) {
            EXPECT_EQ(KESTA_NETMODE_IPV4, status->getNetMode());
            EXPECT_EQ(0, status->getPtr_PortStat()->state()) << "the Ethernet status is not stored";
        }
    }
}

TEST_F(IpToolsResult, ThePppoePasswordStaysInTheBlockAndOutOfTheFile)
{
    auto r = snapshot(kManPort, "Sesam3 öffne");
    ASSERT_EQ(0, r->saveStore("shared"));
    const std::string text = qotest::readFile(stored(kManPort, "shared"));
    // Only the plain ASCII start of the password is searched, so an escaped or re-encoded "ö"
    // cannot hide a match.
    EXPECT_EQ(std::string::npos, text.find("Sesam3")) << text;
    EXPECT_EQ(std::string::npos, text.find("enc1:")) << "not even sealed";
    EXPECT_NE(std::string::npos, text.find("password=\"\"")) << text;
    // Leaving the password out must happen on the way to the file: the object in memory still has
    // it after the save.
    EXPECT_EQ("Sesam3 öffne", r->getNetStatOBJ(0)->getSetupCopy().pppoe.password());
    const std::string html = qotest::readFile(at("home/fileman/kesta/kesta-rslt/manport/ipping-result/shared.html"));
    EXPECT_EQ(std::string::npos, html.find("Sesam3"));
}

TEST_F(IpToolsResult, AFileWithoutEnvironmentElementsLoadsAZeroStatus)
{
    const std::string path = stored(kManPort, "bare");
    // No save has run in this test, so the directory does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    qotest::writeFile(path,
                      "<?xml version=\"1.0\"?><data port=\"manport\" type=\"ipping-result\" version=\"1.0\">"
                      "<testresult value=\"7\"/></data>",
                      0644);
    // The result starts with a filled snapshot and value 42. Zero blocks after the load therefore
    // show that the old status was replaced, not merged with the file.
    auto r = snapshot(kManPort);
    ASSERT_EQ(0, r->loadStore("bare"));
    EXPECT_EQ(7, r->value);
    CKestaResult_NetStat* status = r->getNetStatOBJ(0);
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(bytes(stIPC_PPPoE_setup{}), bytes(status->getSetupCopy().pppoe));
    EXPECT_EQ(bytes(stIPC_IPV4_setup{}), bytes(status->getSetupCopy().ipv4));
    EXPECT_EQ(bytes(stIPC_ETHPORT_setup{}), bytes(status->getSetupCopy().portset));
    EXPECT_EQ(bytes(stIPC_IPV4_result{}), bytes(*status->getPtr_IPv4()));
    EXPECT_EQ(bytes(stIPC_PPPoE_result{}), bytes(*status->getPtr_PPPoE()));
    EXPECT_EQ(bytes(stIPC_ETHPORT_status{}), bytes(*status->getPtr_PortStat()));
}

TEST_F(IpToolsResult, CleaningDropsTheStatusAndTwiceIsHarmless)
{
    auto r = snapshot(kManPort);
    ASSERT_NE(nullptr, r->getNetStatOBJ(0));
    r->cleanup();
    EXPECT_EQ(nullptr, r->getNetStatOBJ(0));
    r->cleanup();
    EXPECT_EQ(nullptr, r->getNetStatOBJ(0));
    // The snapshot had its step at KESTA_STEP_PASS, so a 0 here shows a new object and not the old
    // contents.
    CKestaResult_NetStat* fresh = r->getNetStatOBJ(1);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(0, fresh->getPtr_IPv4()->allstep()) << "a new one is cleared";
    EXPECT_EQ(fresh, r->getNetStatOBJ(1)) << "made once";

    // Each load drops the object before and makes its own; the sanitizer
    // build sees neither a leak nor a second delete.
    ASSERT_EQ(0, snapshot(kManPort)->saveStore("again"));
    for (int i = 0; i < 2; ++i) {
        // The first load drops the object that fresh points to, so the status is asked for again
        // in each round and fresh must not be used from here on.
        ASSERT_EQ(0, r->loadStore("again"));
        EXPECT_EQ(KESTA_STEP_PASS, r->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
    }
    r->cleanup();
    // This load starts with no status object, unlike the two in the loop.
    ASSERT_EQ(0, r->loadStore("again"));
}

TEST_F(IpToolsResult, WithoutAStatusObjectTheHooksWriteAndReadNothing)
{
    CTestIpResult r(kWifiPort);
    iptest::CXmlDoc doc;
    EXPECT_EQ(0, r.onSaveImpl_envsetup(doc.root(), "n"));
    EXPECT_EQ(0, r.onSaveImpl_envresult(doc.root(), "n"));
    EXPECT_EQ(nullptr, mxmlGetFirstChild(doc.root()));
    // The document does hold a passed result, so the load hooks have something to read and still
    // must not make an object for it.
    iptest::CXmlDoc full("<ipv4-result><ipresult allstep=\"pass\"/></ipv4-result>");
    EXPECT_EQ(0, r.onLoadImpl_envsetup(full.root(), "n", "1.0"));
    EXPECT_EQ(0, r.onLoadImpl_envresult(full.root(), "n", "1.0"));
    // The first argument is null, so the check for a missing status object has to come before any
    // output.
    EXPECT_EQ(0, r.onDumpImpl_index_envsetup(nullptr, ""));
    EXPECT_EQ(0, r.onDumpImpl_body_envresult(nullptr, ""));
    EXPECT_EQ(nullptr, r.getNetStatOBJ(0)) << "none made";

    // Saved so, the result has no environment sections.
    r.forceOBJValid(1);
    ASSERT_EQ(0, r.saveStore("plain"));
    const std::vector<std::string> elements = kestatest::childElements(stored(kWifiPort, "plain"));
    // Only the environment depends on the status object; the measurement is written without it.
    EXPECT_EQ(elements.end(), std::find(elements.begin(), elements.end(), "ipv4-result"));
    EXPECT_NE(elements.end(), std::find(elements.begin(), elements.end(), "testresult"));
}

TEST_F(IpToolsResult, TheFactoryMakesTheNetworkStatusOfThePort)
{
    // Only kManPort gets the Ethernet class, port 1 gets the plain status like kWifiPort, and port
    // 0 gets no object at all.
    const struct {
        int port;
        bool made, ethcomm;
    } cases[] = {{kManPort, true, true}, {kWifiPort, true, false}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(c.port, 12100));
        // A failed ASSERT ends the whole test, not just this row. The null expected for port 0
        // passes it and is skipped by the check that follows.
        ASSERT_EQ(c.made, obj != nullptr);
        if (!obj)
            continue;
        EXPECT_EQ(c.port, obj->getStorePortID());
        EXPECT_NE(nullptr, dynamic_cast<CKestaResult_NetStat*>(obj.get()));
        EXPECT_EQ(c.ethcomm, dynamic_cast<CKestaResult_NetStat_EthComm*>(obj.get()) != nullptr);
    }
    // These are checked at compile time, so a changed base class stops the build.
    static_assert(std::is_base_of_v<CKestaResult_IpTools, CKestaResult_IpVoIP_Check>);
    static_assert(std::is_base_of_v<CKestaResult_IpTools, CKestaResult_IpIPTV_Analys>);
    CKestaResult_IpIPTV_Probe probe(kWifiPort);
    EXPECT_NE(nullptr, probe.getNetStatOBJ(1)) << "a feature record owns its status too";
    probe.cleanup();
    EXPECT_EQ(nullptr, probe.getNetStatOBJ(0));
}

}  // namespace
