// The features' store types and factories through the platform store
// manager: the types each feature registers, in order and with their titles;
// no search type; and which class the manager makes for each (port, type)
// pair of the features, with the feature's "allocated" line, before the
// platform's own classes.
#include "store/KestaFeatureRecords.h"
#include "store/KestaStoreManager.h"
#include "store/StoreManager_base.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace {

// The dynamic type of a made object.
std::type_index TypeOf(const CStoreOBJ_base& obj)
{
    return std::type_index(typeid(obj));
}

using kestatest::KestaFixture;
using storetest::runLogged;

struct SType {
    int id;
    const char* key;
    const char* title;
};

// The feature rows of the type table, in registration order.
const SType kFeatureTypes[] = {
    {10300, "ipvoip-check-setup", "VoIP Check Setup"},
    {10301, "ipvoip-client-setup", "VoIP Client Setup"},
    {10303, "ipvoip-hadrel-setup", "VoIP Hadrel Client Setup"},
    {10302, "ipvoip-ipphone-setup", "VoIP IPPhone Setup"},
    {12300, "ipvoip-check-result", "VoIP Check Result"},
    {12301, "ipvoip-client-result", "VoIP Client Result"},
    {12304, "ipvoip-hadrel-result", "VoIP Hadrel Client Result"},
    {12303, "ipvoip-ipphone-result", "VoIP IPPhone Result"},
    {10400, "iptv-probe-setup", "IPTV Probe Setup"},
    {10401, "iptv-analys-setup", "IPTV Analysis Setup"},
    {10402, "iptv-scan-setup", "IPTV Scan Setup"},
    {10403, "iptv-view-setup", "IPTV View Setup"},
    {12400, "iptv-probe-result", "IPTV Probe Result"},
    {12401, "iptv-analys-result", "IPTV Analysis Result"},
    {12402, "iptv-scan-result", "IPTV Scan Result"},
    {12403, "iptv-view-result", "IPTV View Result"},
    {10211, "wifiport-connect", "wifiport-connect"},
    {10210, "wifiport-scan", "wifiport-scan"},
    {10501, "bthpair-setup", "bthpair-setup"},
    {10500, "bthscan-setup", "bthscan-setup"},
};

// The string-table texts the VoIP and IPTV titles are copied from.
const char* const* kTitleSlots[] = {
    &g_strDocType_VoipCheckSetup,   &g_strDocType_VoipClientSetup,   &g_strDocType_VoipHadrelSetup,
    &g_strDocType_VoipIPPhoneSetup, &g_strDocType_VoipCheckResult,   &g_strDocType_VoipClientResult,
    &g_strDocType_VoipHadrelResult, &g_strDocType_VoipIPPhoneResult, &g_strDocType_IptvProbeSetup,
    &g_strDocType_IptvAnalysSetup,  &g_strDocType_IptvScanSetup,     &g_strDocType_IptvViewSetup,
    &g_strDocType_IptvProbeResult,  &g_strDocType_IptvAnalysResult,  &g_strDocType_IptvScanResult,
    &g_strDocType_IptvViewResult,
};

std::vector<SType> typeTable()
{
    std::vector<SType> rows;
    for (int i = 0; i < g_iMAPType2Str_size; ++i)
        rows.push_back({g_pMAPType2Str[i].id, g_pMAPType2Str[i].key, g_pMAPType2Str[i].title});
    return rows;
}

class FeatureTypes : public KestaFixture {};

TEST_F(FeatureTypes, EachFeatureRegistersItsTypesInOrderAfterThePlatformsOwn)
{
    const std::vector<SType> table = typeTable();
    const size_t n = std::size(kFeatureTypes);
    ASSERT_GT(table.size(), n);
    const size_t first = table.size() - n;
    for (size_t i = 0; i < first; ++i)
        for (const SType& t : kFeatureTypes)
            EXPECT_NE(t.id, table[i].id) << "a feature's type before the platform's last, at " << i;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(kFeatureTypes[i].key);
        EXPECT_EQ(kFeatureTypes[i].id, table[first + i].id);
        EXPECT_STREQ(kFeatureTypes[i].key, table[first + i].key);
        EXPECT_STREQ(kFeatureTypes[i].title, table[first + i].title);
        EXPECT_STREQ(kFeatureTypes[i].key, CStoreManager_base::typeID2typeStr(kFeatureTypes[i].id));
    }
    for (size_t i = 0; i < std::size(kTitleSlots); ++i) {
        SCOPED_TRACE(kFeatureTypes[i].key);
        EXPECT_STREQ(*kTitleSlots[i], table[first + i].title);
    }
}

TEST_F(FeatureTypes, ASecondRegistrationChangesNothing)
{
    const std::vector<SType> before = typeTable();
#define KESTA_STORE_FEATURE(Name) EXPECT_EQ(0, m_manager->initStoreStrMAP_##Name());
#include "store/KestaStoreFeatures.def"
#undef KESTA_STORE_FEATURE
    const std::vector<SType> after = typeTable();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].id, after[i].id);
        EXPECT_STREQ(before[i].key, after[i].key);
        EXPECT_STREQ(before[i].title, after[i].title);
    }
}

TEST_F(FeatureTypes, Type12302IsMadeButRegisteredByNobody)
{
    EXPECT_STREQ("", CStoreManager_base::typeID2typeStr(12302));
    EXPECT_STREQ("", CStoreManager_base::typeID2typeTitle(12302));
    std::unique_ptr<CStoreOBJ_base> server(m_manager->allocStoreOBJ(1002, 12302));
    EXPECT_NE(nullptr, dynamic_cast<CKestaResult_IpVoIP_Server*>(server.get()));
}

// ---- the factory ----

constexpr int kPorts[] = {-1, 0, 1, 1002, 1003, 1004, 1005, 1006};

// Which ports of 1 or more a row serves.
enum class ERule { Any, Only1003, Only1004, Only1005 };

struct SMade {
    int type;
    ERule rule;
    std::type_index made;
    const char* feature;
};

// The features' rows, as their tables give them.
const std::vector<SMade>& featureRows()
{
    static const std::vector<SMade> rows = {
        {10101, ERule::Only1005, typeid(CKestaProfile_DialUp_Dcard), "ext1"},
        {10300, ERule::Any, typeid(CKestaProfile_IpVoipCheck), "voip"},
        {10301, ERule::Any, typeid(CKestaProfile_IpVoipClient), "voip"},
        {10303, ERule::Any, typeid(CKestaProfile_IpVoipHadrel), "voip"},
        {10302, ERule::Any, typeid(CKestaProfile_IpVoipIPPhone), "voip"},
        {12300, ERule::Any, typeid(CKestaResult_IpVoIP_Check), "voip"},
        {12301, ERule::Any, typeid(CKestaResult_IpVoIP_Client), "voip"},
        {12304, ERule::Any, typeid(CKestaResult_IpVoIP_Hadrel), "voip"},
        {12303, ERule::Any, typeid(CKestaResult_IpVoIP_IPPhone), "voip"},
        {12302, ERule::Any, typeid(CKestaResult_IpVoIP_Server), "voip"},
        {10400, ERule::Any, typeid(CKestaProfile_IpIPTV_Probe), "iptv"},
        {10401, ERule::Any, typeid(CKestaProfile_IpIPTV_Analys), "iptv"},
        {12400, ERule::Any, typeid(CKestaResult_IpIPTV_Probe), "iptv"},
        {12401, ERule::Any, typeid(CKestaResult_IpIPTV_Analys), "iptv"},
        {10210, ERule::Only1003, typeid(CKestaProfile_WiFiScanSetup), "wifi"},
        {10101, ERule::Only1003, typeid(CKestaProfile_NetSetup_wifi), "wifi"},
        {12100, ERule::Only1003, typeid(CKestaResult_NetStat_wifi), "wifi"},
        {12101, ERule::Only1003, typeid(CKestaResult_IpPing_wifi), "wifi"},
        {12103, ERule::Only1003, typeid(CKestaResult_IpArpWiz_wifi), "wifi"},
        {10500, ERule::Only1004, typeid(CKestaProfile_BTH_Scan), "bluetooth"},
        {10501, ERule::Only1004, typeid(CKestaProfile_BTH_Pair), "bluetooth"},
        {10101, ERule::Only1004, typeid(CKestaProfile_DialUp_BTH), "bluetooth"},
        {10111, ERule::Any, typeid(CKestaProfile_PCap), "netpcap"},
        {12503, ERule::Any, typeid(CKestaResult_PCap), "netpcap"},
    };
    return rows;
}

bool serves(ERule rule, int port)
{
    switch (rule) {
    case ERule::Any: return port >= 1;
    case ERule::Only1003: return port == 1003;
    case ERule::Only1004: return port == 1004;
    case ERule::Only1005: return port == 1005;
    }
    return false;
}

const SMade* featureRow(int port, int type)
{
    for (const SMade& r : featureRows())
        if (r.type == type && serves(r.rule, port))
            return &r;
    return nullptr;
}

std::vector<int> allTypes()
{
    std::vector<int> types;
    for (const SType& t : kFeatureTypes)
        types.push_back(t.id);
    for (int t : {12302, 10101, 12100, 12101, 12103, 10111, 12503})
        types.push_back(t);
    return types;
}

class FeatureFactory : public KestaFixture {};

TEST_F(FeatureFactory, EachPairGetsItsFeaturesClassOrFallsThrough)
{
    for (int type : allTypes()) {
        for (int port : kPorts) {
            SCOPED_TRACE("(" + std::to_string(port) + ", " + std::to_string(type) + ")");
            CStoreOBJ_base* made = nullptr;
            const std::string log = runLogged(
                                        "", [&] { return (made = m_manager->allocStoreOBJ(port, type)) ? 0 : -1; }, 2)
                                        .log;
            std::unique_ptr<CStoreOBJ_base> obj(made);
            const SMade* row = featureRow(port, type);
            if (!row) {
                EXPECT_EQ(std::string::npos, log.find("allocated!")) << log;
                if (obj) {
                    for (const SMade& r : featureRows())
                        EXPECT_NE(r.made, TypeOf(*obj)) << "a feature's class from the platform";
                }
                if (port < 1) {
                    EXPECT_EQ(nullptr, obj);
                }
                continue;
            }
            ASSERT_NE(nullptr, obj);
            EXPECT_EQ(row->made, TypeOf(*obj));
            EXPECT_EQ(port, obj->getStorePortID());
            // The network status has the result base's type of its own.
            if (type != 12100) {
                EXPECT_EQ(type, obj->getStoreType());
            }
            char line[128];
            std::snprintf(line, sizeof line, "%s store object(%p) allocated!", row->feature,
                          static_cast<void*>(obj.get()));
            EXPECT_NE(std::string::npos, log.find(line)) << log;
        }
    }
}

TEST_F(FeatureFactory, TheNetworkSetupOfEachPortIsItsOwn)
{
    const struct {
        int port;
        std::type_index made;
    } cases[] = {
        {1002, typeid(CKestaProfile_NetSetup_EthComm)}, {1003, typeid(CKestaProfile_NetSetup_wifi)},
        {1004, typeid(CKestaProfile_DialUp_BTH)},       {1005, typeid(CKestaProfile_DialUp_Dcard)},
        {1006, typeid(CKestaProfile_NetSetup)},         {1, typeid(CKestaProfile_NetSetup)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(c.port, 10101));
        ASSERT_NE(nullptr, obj);
        EXPECT_EQ(c.made, TypeOf(*obj));
        // The port's network client and dial-up tabs reach every one as a
        // network setup.
        EXPECT_NE(nullptr, dynamic_cast<CKestaProfile_NetSetup*>(obj.get()));
    }
    std::unique_ptr<CStoreOBJ_base> dcard(m_manager->allocStoreOBJ(1005, 10101));
    EXPECT_EQ(
        static_cast<CKestaProfile_NetSetup*>(static_cast<CKestaProfile_DialUp_Dcard*>(dcard.get()))->getPtr_DialUp(),
        dcard->getStoreBuffPtr())
        << "its content is the dial-up block";
}

TEST_F(FeatureFactory, NoFeatureTypeIsASearchType)
{
    stSearchType* types = nullptr;
    int count = 0;
    ASSERT_EQ(0, m_manager->storeSearch_ListTypes(KESTA_SEARCH_ALL, &types, &count));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(types[i].type);
        for (const SMade& r : featureRows()) {
            if (r.rule == ERule::Any) {
                EXPECT_NE(r.type, types[i].type);
            }
        }
        for (const SType& t : kFeatureTypes)
            EXPECT_NE(t.id, types[i].type);
    }
    std::free(types);
}

}  // namespace
