// The module's root client: the port names in its shared buffer, the
// last-used profile-name slots of the module's ports, the store manager it
// makes once, and the ATM port's network client added unopened.
#include "client/KestaNetClient.h"
#include "client/tests/support/ClientTestSupport.h"
#include "module-ui/store/BrennClient.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "store/KestaUnitOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using clienttest::ClientFixture;

TEST(BrennClientNames, ModulePortsAfterThePlatformsInOneBuffer)
{
    CBrennClient client;
    const struct {
        int port;
        const char* name;  // null: no name
    } cases[] = {
        {201, "2.5G Port1"}, {202, "2.5G Port2"}, {401, "Atm Port"}, {1002, "Management Port"},
        {1003, "Wifi Port"}, {203, nullptr},      {0, nullptr},      {-201, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        const char* name = client.getPortName(c.port);
        if (!c.name) {
            EXPECT_EQ(name, nullptr);
            continue;
        }
        EXPECT_EQ(name, CBrennClient::szBrennPortName) << "the module's buffer, the platform's names too";
        EXPECT_STREQ(name, c.name);
    }
    // Every call overwrites the one buffer.
    const char* first = client.getPortName(201);
    client.getPortName(401);
    EXPECT_STREQ(first, "Atm Port");
}

TEST(BrennClientNames, ProfileSlotsOfTheModulesPortsAreTheirOwn)
{
    CBrennClient client;
    std::set<char*> slots;
    for (int port : {201, 202})
        for (int type = 10100; type <= 10110; ++type) {
            SCOPED_TRACE(testing::Message() << port << " " << type);
            char* slot = client.getPtr_ProfName(port, type);
            ASSERT_NE(slot, nullptr);
            EXPECT_STREQ(slot, "") << "empty at construction";
            slots.insert(slot);
        }
    char* atm = client.getPtr_ProfName(401, 10102);
    ASSERT_NE(atm, nullptr);
    slots.insert(atm);
    char* last = client.getPtr_ProfName(7, 30000);
    ASSERT_NE(last, nullptr);
    slots.insert(last);
    EXPECT_EQ(slots.size(), 24u) << "no two pairs share a slot";
    EXPECT_STREQ(last, "Last configuration");
    EXPECT_EQ(client.getPtr_ProfName(201, 30000), last) << "one last configuration for every port";

    // A name written through one pointer is read through the same pair only.
    char* p201 = client.getPtr_ProfName(201, 10105);
    std::snprintf(p201, CBrennClient::NAME_SIZE, "%s", "office");
    EXPECT_STREQ(client.getPtr_ProfName(201, 10105), "office");
    EXPECT_STREQ(client.getPtr_ProfName(202, 10105), "");

    // Pairs outside the table are the platform's: without its names record,
    // none.
    CKestaClient platform;
    for (const auto& pair : {std::pair<int, int>{401, 10101}, {201, 10111}, {203, 10105}, {201, 10099}}) {
        SCOPED_TRACE(testing::Message() << pair.first << " " << pair.second);
        EXPECT_EQ(client.getPtr_ProfName(pair.first, pair.second), platform.getPtr_ProfName(pair.first, pair.second));
        EXPECT_EQ(client.getPtr_ProfName(pair.first, pair.second), nullptr);
    }
}

using BrennClientInit = ClientFixture;

TEST_F(BrennClientInit, MakesTheModulesStoreManagerOnceAndAddsTheAtmPortUnopened)
{
    CBrennClient root;
    const sockaddr_in engine = m_daemons->EngineAddress(), network = m_daemons->NetworkAddress();
    stKestaClient_InitArgs args = {1, 0, nullptr, &engine, &network};
    g_pKestaClient = &root;
    ASSERT_EQ(root.initOBJ(&args), 0);
    CKestaStoreManager* manager = g_pKestaStoreManager;
    EXPECT_NE(dynamic_cast<CBrennStoreManager_base*>(manager), nullptr);
    EXPECT_NE(CStoreManager_base::typeStr2typeID("sdh-bert"), -1) << "the manager was initialised";

    CKestaNetClient* atm = root.getNetClientOBJ(401);
    ASSERT_NE(atm, nullptr);
    EXPECT_EQ(atm->getPortID(), 401);
    EXPECT_EQ(atm->isNetOpened(), 0);
    EXPECT_TRUE(receivedOf(10102).empty()) << "no open sent for the ATM port";

    // A second initialisation keeps the process-wide manager.
    root.cleanOBJ();
    ASSERT_EQ(root.initOBJ(&args), 0);
    EXPECT_EQ(g_pKestaStoreManager, manager);
    EXPECT_NE(root.getNetClientOBJ(401), nullptr);
    root.cleanOBJ();
}

}  // namespace
