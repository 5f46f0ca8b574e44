// The chassis panel, board and port-set clients over the panel segment of
// kesta-daemons --panel: boards by type, port sets of an application,
// status and time texts, the engine daemon's panel and board reports, lock
// slots and the root client's health check.
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoBoardRes.h"
#include "client/tests/support/ClientTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

using clienttest::ClientFixture;

class LumoPanel : public ClientFixture {
protected:
    std::vector<std::string> daemonArgs() const override { return {"--panel"}; }
    std::vector<std::string> scenario() const override
    {
        return {"board 0 2 SNUM000000000001",
                "board 1 6 SNUX000000000002",
                "board 2 4 SNUJ000000000003",
                "board 3 3 SNUK000000000004",
                "board 5 9 SNUE000000000005",
                "portset 2 0 3",
                "portset 3 1 3",
                "portset 5 0 1 status 4 elapsed 90061 rate 10.7G",
                "panel-valid 1"};
    }
    void SetUp() override
    {
        ClientFixture::SetUp();
        m_panel.reset(new CKestaClientOBJ_LumoPanel());
        m_panel->initOBJ(nullptr);
    }
    void TearDown() override
    {
        if (m_panel)
            m_panel->cleanOBJ();
        m_panel.reset();
        ClientFixture::TearDown();
    }
    unsigned char* portSetRes(int slot, int index)
    {
        return lumo_boardres_portset(lumo_panelres_board(m_panel->getPanelRes(), slot), index);
    }

    std::unique_ptr<CKestaClientOBJ_LumoPanel> m_panel;
};

TEST_F(LumoPanel, MakesABoardClientPerOccupiedSlot)
{
    ASSERT_NE(nullptr, m_panel->getPanelRes());
    EXPECT_EQ(1, m_panel->isPanelResValid());
    const struct {
        int slot;
        const std::type_info* kind;
        int type, portsets, watt, multi;
    } cases[] = {{0, &typeid(CKestaClientOBJ_LumoBoard_100ge), 2, 1, 58, 1},
                 {1, &typeid(CKestaClientOBJ_LumoBoard_100ge), 0, 1, 58, 1},
                 {2, &typeid(CKestaClientOBJ_LumoBoard_2g5), 4, 2, 20, 0},
                 {3, &typeid(CKestaClientOBJ_LumoBoard_10g), 3, 2, 29, 0},
                 {5, &typeid(CKestaClientOBJ_LumoBoard_osa), 9, 1, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        CKestaClientOBJ_LumoBoard* board = m_panel->getSubOBJ_Board(c.slot);
        ASSERT_NE(nullptr, board);
        EXPECT_EQ(*c.kind, typeid(*board));
        int type = -1;
        EXPECT_EQ(c.type != 0 ? 1 : 0, m_panel->isWithBoard(c.slot, &type));
        EXPECT_EQ(c.type, type) << "the 100ge client answers 2 only for UM, 6 only for UH";
        EXPECT_EQ(c.portsets, board->getPortSetNumber());
        EXPECT_EQ(c.watt, board->getBoard_PowerWatt());
        EXPECT_EQ(c.multi, board->isBoard_MultiSlots());
    }
    EXPECT_EQ(nullptr, m_panel->getSubOBJ_Board(4));
    EXPECT_EQ(0, m_panel->isWithBoard(4));
    const auto& first = *m_panel->getSubOBJ_PortSet(2, 0);
    const auto& second = *m_panel->getSubOBJ_PortSet(3, 1);
    EXPECT_EQ(typeid(CKestaClientOBJ_LumoPortSet_2g51), typeid(first));
    EXPECT_EQ(typeid(CKestaClientOBJ_LumoPortSet_10g2), typeid(second));
    EXPECT_STREQ("R-B-2", m_panel->getSubOBJ_PortSet(3, 1)->getPortSet_LocStr());
    EXPECT_STREQ("L-B", m_panel->getSubOBJ_Board(2)->getBoard_LocStr());
    EXPECT_EQ(m_panel->getSubOBJ_Board(3), m_panel->findSubOBJ_Board("SNUK000000000004"));
    EXPECT_EQ(nullptr, m_panel->findSubOBJ_Board("SNUK0000"));
    EXPECT_EQ(nullptr, m_panel->findSubOBJ_Board(""));
}

TEST_F(LumoPanel, CapsThePortSetCount)
{
    unsigned char* board = lumo_panelres_board(m_panel->getPanelRes(), 3);
    for (const int32_t count : {7, 4, -1, 0}) {
        SCOPED_TRACE(count);
        lumo_res_put32(board, LUMO_BOARDRES_PORTSETS, static_cast<uint32_t>(count));
        m_panel->recreateSubOBJ_Board(3);
        const int want = count < 0 ? 0 : count > 4 ? 4 : count;
        EXPECT_EQ(want, m_panel->getSubOBJ_Board(3)->getPortSetNumber());
        EXPECT_EQ(want > 0, m_panel->getSubOBJ_PortSet(3, 0) != nullptr);
        EXPECT_EQ(nullptr, m_panel->getSubOBJ_PortSet(3, 2)) << "the 10g board names two classes";
    }
}

TEST_F(LumoPanel, FindsThePortSetsOfAnApplication)
{
    CKestaClientOBJ_LumoPortSet* first = m_panel->findSubOBJ_PortSet(3, nullptr);
    EXPECT_EQ(m_panel->getSubOBJ_PortSet(2, 0), first);
    CKestaClientOBJ_LumoPortSet* second = m_panel->findSubOBJ_PortSet(3, first);
    EXPECT_EQ(m_panel->getSubOBJ_PortSet(3, 1), second);
    EXPECT_EQ(nullptr, m_panel->findSubOBJ_PortSet(3, second));
    EXPECT_EQ(m_panel->getSubOBJ_PortSet(5, 0), m_panel->findSubOBJ_PortSet(1, nullptr));
    EXPECT_EQ(nullptr, m_panel->findSubOBJ_PortSet(2, nullptr));
    EXPECT_EQ(nullptr, m_panel->findSubOBJ_PortSet(0, nullptr));
    EXPECT_EQ(1, m_panel->getSubOBJ_Board(2)->isBoard_SubAssigned());
    EXPECT_EQ(0, m_panel->getSubOBJ_Board(0)->isBoard_SubAssigned());

    CKestaClientOBJ_LumoPortSet* set = m_panel->getSubOBJ_PortSet(0, 0);
    EXPECT_EQ(0, set->setAppIndex(2));
    int app = 0;
    EXPECT_EQ(0, set->getAppIndex(&app));
    EXPECT_EQ(2, app);
    EXPECT_EQ(set, m_panel->findSubOBJ_PortSet(2, nullptr));
    CKestaClientOBJ_LumoPortSet detached(nullptr, 0);
    EXPECT_EQ(-1, detached.getAppIndex(&app));
    EXPECT_EQ(-1, app);
    EXPECT_EQ(-1, detached.setAppIndex(1));
}

TEST_F(LumoPanel, GivesStatusAndTimeTexts)
{
    CKestaClientOBJ_LumoPortSet* set = m_panel->getSubOBJ_PortSet(5, 0);
    EXPECT_STREQ("Test Completed, No Error.", set->getPortSet_StatStr());
    EXPECT_STREQ("00-00-01 01:01:01", set->getPortSet_StatETStr());
    EXPECT_STREQ("10.7G", set->getPortSet_RateStr());
    EXPECT_STREQ("", set->getPortSet_StatSTStr()) << "no start time";
    unsigned char* res = portSetRes(5, 0);
    lumo_res_put32(res, LUMO_PORTSETRES_ET, 31536000);
    EXPECT_STREQ("01-00-00 00:00:00", set->getPortSet_StatETStr());
    const char* const texts[] = {"",
                                 "Test in progress, No Error.",
                                 "Test in progress, Error Detected.",
                                 "Test in progress, Alarm Detected.",
                                 "Test Completed, No Error.",
                                 "Test Completed, Error Detected.",
                                 "Test Completed, Alarm Detected.",
                                 "Idle",
                                 ""};
    for (int type = 0; type <= 8; ++type) {
        SCOPED_TRACE(type);
        res[LUMO_PORTSETRES_STATTYPE] = static_cast<unsigned char>(type);
        EXPECT_STREQ(texts[type], set->getPortSet_StatStr());
    }
    std::memcpy(res + LUMO_PORTSETRES_RATE, "0123456789ABCDEFjunk", 20);
    EXPECT_STREQ("0123456789ABCDEF", set->getPortSet_RateStr()) << "a full rate field";
    const time_t start = 1700000000;
    res[LUMO_PORTSETRES_ST_FLAG] = 1;
    lumo_res_put32(res, LUMO_PORTSETRES_ST, static_cast<uint32_t>(start));
    tm local{};
    localtime_r(&start, &local);
    char want[64];
    std::strftime(want, sizeof want, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_STREQ(want, set->getPortSet_StatSTStr());
}

TEST_F(LumoPanel, TakesPanelAndBoardReports)
{
    std::vector<unsigned char> panel(268, 0);
    lumo_res_put32(panel.data(), 0, 77);
    lumo_res_put32(panel.data(), 4, 0);
    panel[8] = 'P';
    lumo_res_put32(panel.data(), 264, 99);
    m_panel->addDataReport(0, 20080, panel.data(), 267);
    EXPECT_EQ(1, m_panel->isPanelResValid()) << "a short panel report is ignored";
    m_panel->addDataReport(0, 20080, panel.data(), 268);
    EXPECT_EQ(0, m_panel->isPanelResValid());
    EXPECT_EQ(77u, lumo_res_get32(m_panel->getPanelRes(), LUMO_PANELRES_WORD0));
    EXPECT_EQ(99u, lumo_res_get32(m_panel->getPanelRes(), LUMO_PANELRES_WORD760));
    EXPECT_EQ('P', m_panel->getPanelRes()[LUMO_PANELRES_INFO]);
    lumo_res_put32(panel.data(), 4, 5);
    m_panel->addDataReport(0, 20080, panel.data(), 268);
    EXPECT_EQ(1, m_panel->isPanelResValid());

    std::vector<unsigned char> board(1336, 0);
    unsigned char* record = board.data() + 8;
    lumo_res_put32(record, LUMO_BOARDRES_PRESENT, 1);
    lumo_res_put32(record, LUMO_BOARDRES_TYPE, 5);
    std::memcpy(record + LUMO_BOARDRES_SN, "SNUL000000000009", 16);
    const struct {
        int32_t slot, word1;
        bool taken;
    } cases[] = {{6, 1, false}, {-1, 1, false}, {4, 0, false}, {4, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.word1));
        lumo_res_put32(board.data(), 0, static_cast<uint32_t>(c.slot));
        lumo_res_put32(board.data(), 4, static_cast<uint32_t>(c.word1));
        m_panel->addDataReport(0, 20081, board.data(), 1336);
        int type = -1;
        char serial[17] = "";
        EXPECT_EQ(c.taken ? 1 : 0, m_panel->isBoardResValid(4, &type, serial));
        EXPECT_EQ(c.taken ? 5 : 0, type);
    }
    char serial[17] = "";
    m_panel->isBoardResValid(4, nullptr, serial);
    EXPECT_STREQ("SNUL000000000009", serial);
    EXPECT_EQ(nullptr, m_panel->getSubOBJ_Board(4)) << "the report makes no board client";
    m_panel->recreateSubOBJ_Board(4);
    EXPECT_EQ(5, m_panel->getSubOBJ_Board(4)->getBoardType(nullptr));
}

TEST_F(LumoPanel, SetBoardResValidRemovesTheBoardClient)
{
    ASSERT_NE(nullptr, m_panel->getSubOBJ_Board(2));
    EXPECT_EQ(0, m_panel->setBoardResValid(1, 2));
    EXPECT_EQ(nullptr, m_panel->getSubOBJ_Board(2));
    EXPECT_EQ(m_panel->getSubOBJ_PortSet(3, 1), m_panel->findSubOBJ_PortSet(3, nullptr));
    int type = -1;
    EXPECT_EQ(1, m_panel->isBoardResValid(2, &type, nullptr)) << "the board is still present";
    EXPECT_EQ(0, type);
    EXPECT_EQ(-1, m_panel->setBoardResValid(1, 6));
}

TEST_F(LumoPanel, HandsOutTheLockSlots)
{
    unsigned char* base = m_panel->getPanelRes();
    EXPECT_EQ(base + 4, m_panel->getLockPtr_Panel());
    EXPECT_EQ(base + 20, m_panel->getLockPtr_Board(0));
    EXPECT_EQ(base + 20 + 16 * 5, m_panel->getLockPtr_Board(5));
    EXPECT_EQ(nullptr, m_panel->getLockPtr_Board(6));
    EXPECT_EQ(base + 116 + 16 * (4 * 3 + 1), m_panel->getLockPtr_PortSet(3, 1));
    EXPECT_EQ(base + 116 + 16 * 23, m_panel->getLockPtr_PortSet(5, 3));
    EXPECT_EQ(nullptr, m_panel->getLockPtr_PortSet(5, 4));
    EXPECT_EQ(nullptr, m_panel->getLockPtr_PortSet(-1, 0));
    EXPECT_EQ(m_panel->getLockPtr_PortSet(3, 1), m_panel->getSubOBJ_PortSet(3, 1)->getLockPtr());
    EXPECT_EQ(m_panel->getLockPtr_Board(3), m_panel->getSubOBJ_Board(3)->getLockPtr());
}

TEST_F(LumoPanel, RootClientCountsItsHealthChecksInTheSegment)
{
    m_panel->cleanOBJ();
    m_panel.reset();
    CKestaClient::g_iAppIndex = 3;
    std::unique_ptr<CProbeClient> root = startRoot(0);
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, lumo_panelres_board(panel->getPanelRes(), 2));
    unsigned char* res = lumo_boardres_portset(lumo_panelres_board(panel->getPanelRes(), 2), 0);
    lumo_res_put32(res, LUMO_PORTSETRES_HEALTH, 0xFFFFFFFEu);
    for (int i = 0; i < 3; ++i)
        root->onHealthCheckMaintain();
    root->setResetCause(0x1010001);
    EXPECT_EQ("ok 1 cause=16842753 app=3", m_daemons->Command("health 2 0")) << "wraps at 2^32";
    EXPECT_EQ("ok 0 cause=0 app=3", m_daemons->Command("health 3 1")) << "only the first port set";
    CKestaClient::g_iAppIndex = 0;
    root->cleanOBJ();
}

TEST(LumoPanelAlone, HasNoBoardsWithoutTheSegment)
{
    CKestaClientOBJ_LumoPanel panel;
    panel.initOBJ(nullptr);
    EXPECT_EQ(nullptr, panel.getPanelRes());
    EXPECT_EQ(0, panel.isPanelResValid());
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(nullptr, panel.getSubOBJ_Board(slot));
    EXPECT_EQ(nullptr, panel.getLockPtr_Panel());
    EXPECT_EQ(0, panel.isBoardResValid(0, nullptr, nullptr));
    EXPECT_EQ(-1, panel.recreateSubOBJ_Board(0));
    EXPECT_EQ(-1, panel.recreateSubOBJ_Board(64));
    EXPECT_EQ(nullptr, panel.findSubOBJ_PortSet(1, nullptr));
    panel.cleanOBJ();
}

}  // namespace
