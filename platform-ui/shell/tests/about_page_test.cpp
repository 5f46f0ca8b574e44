// The about pages: the sub-pages by unit model, the Brennm port MACs, the
// factory's variant by application index, and in the chassis one summary
// per board with the boards asked one after the other.
#include "platform-ui/shell/tests/support/ChassisTest.h"

#include "client/LumoClientOBJ_ModsList.h"
#include "platform-ui/shell/pages/KestaAboutTabs.h"
#include "platform-ui/shell/pages/KestaSetAboutPage.h"
#include "store/KestaUnitOptions.h"

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace shelltest;

namespace {

// An about block whose EPROM names the model by its letters at 17 and 18.
std::vector<uint8_t> aboutBlock(char first, char second, uint8_t lastMac)
{
    std::vector<uint8_t> b(1024, 0);
    std::memcpy(&b[0], "www.example.test", 16);
    std::memcpy(&b[388], "SN-1234", 7);
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x10, 0x20, lastMac};
    std::memcpy(&b[516], mac, 6);
    b[528 + 17] = static_cast<uint8_t>(first);
    b[528 + 18] = static_cast<uint8_t>(second);
    std::memcpy(&b[528 + 96], "CARRIER-0123456789", 18);
    return b;
}

class AboutPage : public ShellTest {
protected:
    void TearDown() override
    {
        CKestaClient::g_iAppIndex = 0;
        ShellTest::TearDown();
    }
    CKestaSetAboutPage_base* open()
    {
        m_frame->gotoPage(32201, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaSetAboutPage_base*>(m_frame->getMainPage(32201));
    }
};

TEST_F(AboutPage, SubPagesByModelAndTheBrennmPortMacs)
{
    CKestaClient::g_iAppIndex = 1;
    ASSERT_NE(nullptr, g_pKestaUnitOptions);
    const struct {
        char first, second;
        int pages;
        bool info;
    } cases[] = {{'T', 'U', 2, true}, {'M', '4', 1, true}, {'Z', 'Z', 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.first) + c.second);
        const std::vector<uint8_t> block = aboutBlock(c.first, c.second, 0xFE);
        ASSERT_EQ(0, g_pKestaUnitOptions->init(block.data()));
        CKestaSetAboutPage_base* page = open();
        ASSERT_NE(nullptr, dynamic_cast<CKestaSetAboutPage*>(page));
        int current = -1, total = -1;
        page->getSubHBoxInfo(&current, &total);
        EXPECT_EQ(c.pages, total);
        EXPECT_EQ(c.info, page->getChild(101) != nullptr) << "a unit outside the series shows an empty page";
        char nav[256] = "";
        page->getTopNavigationText(nav, sizeof nav);
        EXPECT_STREQ(">Home->Utilities->Settings->About", nav);
    }
    const std::vector<uint8_t> block = aboutBlock('T', 'U', 0xFE);
    ASSERT_EQ(0, g_pKestaUnitOptions->init(block.data()));
    CKestaSetAboutPage_base* page = open();
    auto* info = dynamic_cast<CKestaAboutTab_info_brennm*>(page ? page->getChild(101) : nullptr);
    ASSERT_NE(nullptr, info);
    const struct {
        int id;
        const char* text;
    } shown[] = {{101, "www.example.test"},   {105, "SN-1234"},
                 {106, "02-00-5E-10-20-FE"},  {251, "02-00-5E-10-20-FF"},
                 {252, "02-00-5E-10-20-100"}, {253, "02-00-5E-10-20-101"}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.id);
        char text[64] = "";
        ASSERT_EQ(0, info->getChildCaption(s.id, text, sizeof text));
        EXPECT_STREQ(s.text, text);
    }
    page->onSubHBoxChange(0, 1);
    settle();
    auto* codes = dynamic_cast<CKestaAboutTab_barcode_brennm*>(page->getChild(101));
    ASSERT_NE(nullptr, codes);
    char code[32] = "";
    codes->getChildCaption(351, code, sizeof code);
    EXPECT_STREQ("CARRIER-0123456789", code);
    page->onSubHBoxChange(1, 7);
    settle();
    int current = -1, total = -1;
    page->getSubHBoxInfo(&current, &total);
    EXPECT_EQ(1, current) << "past the end shows the last";
}

class ChassisAbout : public ChassisTest {
protected:
    std::vector<std::string> chassis() const override
    {
        return {"board 0 6 SNUH000000000000", "board 3 5 SNUL000000000003"};
    }
    void TearDown() override
    {
        CLumoSetAboutPage::QUERY_WAIT_MS = 2000;
        ChassisTest::TearDown();
    }
};

TEST_F(ChassisAbout, ThreeSubPagesAndTheBoardsAskedInTurn)
{
    CKestaClient::g_iAppIndex = 0;
    CLumoSetAboutPage::QUERY_WAIT_MS = 300;
    ASSERT_EQ(0, send("drop 10082").rfind("ok", 0)) << "no board answers: each waits its time";
    const uint64_t from = m_daemons->NextSeq();
    m_frame->gotoPage(32201, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CLumoSetAboutPage*>(m_frame->getMainPage(32201));
    ASSERT_NE(nullptr, page) << "index 0: the chassis variant";
    int current = -1, total = -1;
    page->getSubHBoxInfo(&current, &total);
    EXPECT_EQ(3, total);
    // Slot 0 is asked first: a report naming slot 3 is dropped, slot 0's kept.
    ASSERT_EQ(0, page->queryBoard());
    std::vector<uint8_t> report(872, 0);
    std::memcpy(&report[232], "9.9", 3);  // sw_version
    report[2] = 3;
    page->onTestReport(20082, 0, report.data(), static_cast<int>(report.size()));
    report[2] = 0;
    report[4] = 0;
    page->onTestReport(20082, 0, report.data(), static_cast<int>(report.size()) - 1);
    CLumoClientOBJ_ModList_Board* board0 = lumo_modslist_client()->getListOBJ_Board(0);
    CLumoClientOBJ_ModList_Board* board3 = lumo_modslist_client()->getListOBJ_Board(3);
    ASSERT_NE(nullptr, board0);
    ASSERT_NE(nullptr, board3);
    EXPECT_TRUE(!board3->getAboutInfo() || board3->getAboutInfo()->sw_version[0] == 0) << "another slot's magic";
    EXPECT_TRUE(!board0->getAboutInfo() || board0->getAboutInfo()->sw_version[0] == 0) << "a short report";
    page->onTestReport(20082, 0, report.data(), static_cast<int>(report.size()));
    ASSERT_NE(nullptr, board0->getAboutInfo());
    EXPECT_STREQ("9.9", board0->getAboutInfo()->sw_version);
    std::vector<int> slots;
    std::vector<std::chrono::steady_clock::time_point> at;
    ASSERT_TRUE(stepUntil(
        [&] {
            page->onTimer(page->getID());
            for (const auto& u : m_daemons->Received(from))
                if (u.type == 10082 && std::find(slots.begin(), slots.end(), static_cast<int>(u.seq)) == slots.end()) {
                    slots.push_back(static_cast<int>(u.seq));
                    at.push_back(std::chrono::steady_clock::now());
                }
            return slots.size() >= 2;
        },
        5000));
    std::vector<int> boards;
    for (int seq : slots) {
        const std::vector<uint8_t> b = m_daemons->UnitBytes(static_cast<uint64_t>(seq));
        ASSERT_EQ(32u + 40u, b.size());
        boards.push_back(b[32 + 4]);
        EXPECT_EQ(b[32 + 4], b[32 + 2]) << "the magic is the slot shifted by 16";
    }
    EXPECT_EQ((std::vector<int>{0, 3}), boards);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(at[1] - at[0]).count(), 250)
        << "slot 3 after slot 0's wait";
    page->onSubHBoxChange(0, 2);
    settle();
    auto* sum = dynamic_cast<CLumoModAboutTab_sum*>(page->getChild(101));
    ASSERT_NE(nullptr, sum);
    EXPECT_EQ(3, sum->slot());
}

}  // namespace
