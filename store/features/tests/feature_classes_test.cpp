// The feature record classes: each made zeroed whatever its memory held,
// with its store type, its port and its content record where the pages and
// clients reach it; the clean-up zeroes the record again; a save or a load
// of a class without its stored form yet fails at step 51 and writes
// nothing;
// the reports the results take whole; the capture result's packet index.
#include "store/KestaFeatureRecords.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using featuretest::isZero;
using kestatest::KestaFixture;
using storetest::runLogged;

struct SClass {
    const char* name;
    size_t objectSize;
    std::function<CStoreOBJ_base*(void*)> make;
    int type;  // 0 for the network status, whose type is the result base's
    int port;
    uint32_t buffer;
    bool stored = false;  // its stored form is built (tested with its family)
};

template <class C>
SClass onPort(const char* name, int type, int port, uint32_t buffer)
{
    return {name, sizeof(C), [port](void* where) { return new (where) C(port); }, type, port, buffer};
}

template <class C>
SClass storedOnPort(const char* name, int type, int port, uint32_t buffer)
{
    SClass c = onPort<C>(name, type, port, buffer);
    c.stored = true;
    return c;
}

// The classes of one port that set it themselves.
template <class C>
SClass own(const char* name, int type, int port, uint32_t buffer)
{
    return {name, sizeof(C), [](void* where) { return new (where) C(); }, type, port, buffer};
}

template <class C>
SClass storedOwn(const char* name, int type, int port, uint32_t buffer)
{
    SClass c = own<C>(name, type, port, buffer);
    c.stored = true;
    return c;
}

const std::vector<SClass>& classes()
{
    static const std::vector<SClass> all = {
        storedOnPort<CKestaProfile_IpVoipCheck>("CKestaProfile_IpVoipCheck", 10300, 1002, 60),
        storedOnPort<CKestaProfile_IpVoipClient>("CKestaProfile_IpVoipClient", 10301, 7, 60),
        storedOnPort<CKestaProfile_IpVoipHadrel>("CKestaProfile_IpVoipHadrel", 10303, 1002, 60),
        storedOnPort<CKestaProfile_IpVoipIPPhone>("CKestaProfile_IpVoipIPPhone", 10302, 1002, 860),
        storedOnPort<CKestaResult_IpVoIP_Check>("CKestaResult_IpVoIP_Check", 12300, 1002, 1452),
        storedOnPort<CKestaResult_IpVoIP_Client>("CKestaResult_IpVoIP_Client", 12301, 1002, 1452),
        storedOnPort<CKestaResult_IpVoIP_Hadrel>("CKestaResult_IpVoIP_Hadrel", 12304, 1002, 1452),
        storedOnPort<CKestaResult_IpVoIP_IPPhone>("CKestaResult_IpVoIP_IPPhone", 12303, 1006, 39976),
        storedOnPort<CKestaResult_IpVoIP_Server>("CKestaResult_IpVoIP_Server", 12302, 1002, 1452),
        storedOnPort<CKestaProfile_IpIPTV_Probe>("CKestaProfile_IpIPTV_Probe", 10400, 1002, 7684),
        storedOnPort<CKestaProfile_IpIPTV_Analys>("CKestaProfile_IpIPTV_Analys", 10401, 1002, 372),
        storedOnPort<CKestaResult_IpIPTV_Probe>("CKestaResult_IpIPTV_Probe", 12400, 1002, 7684),
        storedOnPort<CKestaResult_IpIPTV_Analys>("CKestaResult_IpIPTV_Analys", 12401, 1002, 10072),
        storedOwn<CKestaProfile_BTH_Scan>("CKestaProfile_BTH_Scan", 10500, 1004, 28),
        storedOwn<CKestaProfile_BTH_Pair>("CKestaProfile_BTH_Pair", 10501, 1004, 64),
        storedOwn<CKestaProfile_DialUp_BTH>("CKestaProfile_DialUp_BTH", 10101, 1004, 848),
        storedOwn<CKestaProfile_DialUp_Dcard>("CKestaProfile_DialUp_Dcard", 10101, 1005, 848),
        storedOnPort<CKestaProfile_WiFiScanSetup>("CKestaProfile_WiFiScanSetup", 10210, 1003, 40),
        storedOnPort<CKestaProfile_NetSetup_wifi>("CKestaProfile_NetSetup_wifi", 10101, 1003, 0),
        onPort<CKestaResult_NetStat_wifi>("CKestaResult_NetStat_wifi", 0, 1003, 0),
        storedOnPort<CKestaResult_IpPing_wifi>("CKestaResult_IpPing_wifi", 12101, 1003, 0),
        storedOnPort<CKestaResult_IpArpWiz_wifi>("CKestaResult_IpArpWiz_wifi", 12103, 1003, 0),
        storedOnPort<CKestaProfile_PCap>("CKestaProfile_PCap", 10111, 1002, 140),
        storedOnPort<CKestaResult_PCap>("CKestaResult_PCap", 12503, 1002, 268),
    };
    return all;
}

// An object made in memory that held other bytes, destroyed with it.
struct SInDirt {
    explicit SInDirt(const SClass& c) : memory(::operator new(c.objectSize))
    {
        std::memset(memory, 0xA5, c.objectSize);
        obj = c.make(memory);
    }
    ~SInDirt()
    {
        obj->~CStoreOBJ_base();
        ::operator delete(memory);
    }
    void* memory;
    CStoreOBJ_base* obj;
};

class FeatureClasses : public KestaFixture {};

TEST_F(FeatureClasses, EachIsMadeZeroedWithItsTypePortAndRecord)
{
    for (const SClass& c : classes()) {
        SCOPED_TRACE(c.name);
        SInDirt made(c);
        CStoreOBJ_base& obj = *made.obj;
        EXPECT_EQ(c.type, obj.getStoreType());
        EXPECT_EQ(c.port, obj.getStorePortID());
        if (!c.buffer)
            continue;
        auto* buffer = static_cast<uint8_t*>(obj.getStoreBuffPtr());
        ASSERT_NE(nullptr, buffer);
        const auto* first = static_cast<const uint8_t*>(made.memory);
        EXPECT_TRUE(buffer >= first && buffer + c.buffer <= first + c.objectSize) << "the record is the object's";
        EXPECT_TRUE(isZero(buffer, c.buffer));
        featuretest::fillPattern(buffer, c.buffer, 5);
        obj.cleanupOBJ();
        EXPECT_TRUE(isZero(buffer, c.buffer)) << "the clean-up zeroes it";
    }
}

TEST_F(FeatureClasses, TheWifiBlocksAreZeroedToo)
{
    SInDirt setup(onPort<CKestaProfile_NetSetup_wifi>("", 10101, 1003, 0));
    auto& profile = *static_cast<CKestaProfile_NetSetup_wifi*>(setup.obj);
    EXPECT_TRUE(isZero(profile.getPtr_WiFiPortSet()->data(), 192));
    EXPECT_TRUE(isZero(profile.getPtr_DialUp()->data(), 848));
    featuretest::fillPattern(profile.getPtr_WiFiPortSet()->data(), 192, 1);
    profile.cleanupOBJ();
    EXPECT_TRUE(isZero(profile.getPtr_WiFiPortSet()->data(), 192));

    SInDirt status(onPort<CKestaResult_NetStat_wifi>("", 0, 1003, 0));
    auto& stat = *static_cast<CKestaResult_NetStat_wifi*>(status.obj);
    EXPECT_TRUE(isZero(stat.getPortSetupCopy()->data(), 192));
    EXPECT_TRUE(isZero(stat.getPtr_WiFiPortStat()->data(), 132));

    CKestaResult_IpPing_wifi ping(1003);
    CKestaResult_NetStat* snapshot = ping.getNetStatOBJ(1);
    EXPECT_NE(nullptr, dynamic_cast<CKestaResult_NetStat_wifi*>(snapshot));
    EXPECT_EQ(1003, snapshot->getStorePortID());
}

TEST_F(FeatureClasses, SaveAndLoadFailAtStep51AndWriteNothing)
{
    for (const SClass& c : classes()) {
        if (c.stored)
            continue;
        SCOPED_TRACE(c.name);
        SInDirt made(c);
        CStoreOBJ_base& obj = *made.obj;
        obj.forceOBJValid(1);
        const storetest::Outcome saved = runLogged("saveStore", [&] { return obj.saveStore("feature1"); });
        EXPECT_EQ(-1, saved.ret);
        EXPECT_EQ(51, saved.step) << saved.log;
        const storetest::Outcome loaded = runLogged("loadStore", [&] { return obj.loadStore("feature1"); });
        EXPECT_EQ(-1, loaded.ret);
        EXPECT_EQ(51, loaded.step) << loaded.log;
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_root.path()))
        EXPECT_EQ(std::string::npos, e.path().filename().string().find("feature1")) << e.path();
}

TEST_F(FeatureClasses, ResultsTakeAReportOfTheirSizeWholeAndIgnoreAShorterOne)
{
    CKestaResult_IpIPTV_Probe probe(1002);
    CKestaResult_IpIPTV_Analys analys(1002);
    struct SResult {
        const char* what;
        std::function<int(const void*, int)> add;
        uint8_t* record;
        uint32_t size;
    };
    const SResult results[] = {
        {"probe", [&](const void* d, int n) { return probe.addProbeReport(d, n); },
         static_cast<uint8_t*>(probe.getStoreBuffPtr()), 7684},
        {"analysis", [&](const void* d, int n) { return analys.addAnalysReport(d, n); },
         static_cast<uint8_t*>(analys.getStoreBuffPtr()), 10072},
    };
    for (const SResult& r : results) {
        SCOPED_TRACE(r.what);
        std::vector<uint8_t> report(r.size + 10);
        featuretest::fillPattern(report.data(), report.size(), 2);
        EXPECT_EQ(0, r.add(report.data(), static_cast<int>(r.size) - 1));
        EXPECT_TRUE(isZero(r.record, r.size)) << "a short report is ignored";
        EXPECT_EQ(0, r.add(nullptr, static_cast<int>(r.size)));
        EXPECT_TRUE(isZero(r.record, r.size));
        EXPECT_EQ(0, r.add(report.data(), static_cast<int>(report.size())));
        EXPECT_TRUE(featuretest::hasPattern(r.record, r.size, 2)) << "its first bytes, whole";
    }
}

std::vector<int32_t> nodeNumbers(CKestaResult_PCap& result)
{
    std::vector<int32_t> numbers;
    if (stPCapNodes_head* head = result.getPCapNodes_head())
        for (stPCapNodes_node* n = head->newest; n; n = n->next)
            numbers.push_back(n->num);
    return numbers;
}

TEST(FeatureCaptureIndex, NodesAreAddedNewestFirstUpToTheOneAsked)
{
    CKestaResult_PCap result(1002);
    EXPECT_EQ(nullptr, result.getPCapNodes_head());
    for (int n : {0, -3}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(nullptr, result.pcapNodes_add(n));
        EXPECT_EQ(nullptr, result.getPCapNodes_head()) << "below 1 nothing changes";
    }
    stPCapNodes_head* head = result.pcapNodes_add(3);
    ASSERT_NE(nullptr, head);
    EXPECT_EQ((std::vector<int32_t>{3, 2, 1, 0}), nodeNumbers(result));
    EXPECT_EQ(head, result.pcapNodes_add(3));
    EXPECT_EQ(head, result.pcapNodes_add(0));
    EXPECT_EQ((std::vector<int32_t>{3, 2, 1, 0}), nodeNumbers(result)) << "nothing more";
    for (stPCapNodes_node* n = head->newest; n; n = n->next)
        EXPECT_TRUE(isZero(n->entries, sizeof n->entries));
    EXPECT_EQ(nullptr, result.pcapNodes_init(0));
    EXPECT_EQ(nullptr, result.getPCapNodes_head());
    ASSERT_NE(nullptr, result.pcapNodes_init(1));
    EXPECT_EQ((std::vector<int32_t>{0}), nodeNumbers(result));
}

}  // namespace
