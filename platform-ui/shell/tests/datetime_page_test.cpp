// The date page against the stand-in's clock: editing stops the display,
// "Apply" sends the set word and the display follows the first answer that
// carries it; zones by name; the lock flags; the map after the loader's join.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/shell/pages/KestaDateTimeRecord.h"
#include "platform-ui/shell/pages/KestaSetDateTimePage.h"
#include "platform-ui/shell/pages/KestaTimeSetTabs.h"
#include "store/KestaRecords.h"

#include <chrono>
#include <cstring>
#include <sys/stat.h>

using namespace shelltest;

namespace {

// The tests reach the settings in two ways: through the page's own tabs, and through m_record, a
// raw byte view of the client's global setting in which the lock flags are set by offset.
class DateTimePage : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The defaults are loaded before any page opens and before a test sets a lock, so this
        // call cannot wipe a flag the test relies on.
        ASSERT_EQ(0, g_pKestaClient->getStore_GlobalSetting()->initDefault());
        m_record = reinterpret_cast<unsigned char*>(g_pKestaClient->getGlobalSetting());
        ASSERT_NE(nullptr, m_record);
    }
    // Copies four bytes to a byte offset, so the flag needs no alignment. There is no range check:
    // the offset has to lie inside the global setting, as the LOCK_ constants are meant to.
    void setLock(int at, int32_t on) { std::memcpy(m_record + at, &on, sizeof on); }
    // Gives null when the page is missing or of another class, so callers assert the result before
    // using it.
    CKestaSetDateTimePage* open()
    {
        m_frame->gotoPage(32206, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaSetDateTimePage*>(m_frame->getMainPage(32206));
    }
    // Runs the frame's steps, the page's query tick among them (the dummy
    // engines run no kit timers), until the condition holds, at most 5 s.
    bool until(const std::function<bool()>& done)
    {
        // The steady clock keeps the limit independent of changes to the system's date.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the limit, so one that already holds returns true without
        // a single step. The limit is looked at only between steps.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // The page is looked up again on every round and may be absent. Its own id serves as
            // the timer id, and the tick comes before the receive step so that a query can go out
            // first.
            if (CMainPage* page = m_frame->getMainPage(32206))
                page->onTimer(page->getID());
            m_frame->onReceiveIPC(20000);
            pump();
        }
        return true;
    }
    static std::string caption(CTabControl* tab, int id)
    {
        // Starts empty, so a call that writes nothing reads as "".
        char text[64] = "";
        tab->getChildCaption(id, text, sizeof text);
        return text;
    }
    unsigned char* m_record = nullptr;
};

TEST_F(DateTimePage, EditingStopsTheClockAndApplyResumesIt)
{
    CKestaSetDateTimePage* page = open();
    ASSERT_NE(nullptr, page);
    char nav[256] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home->Utilities->Settings->Date & Time", nav);
    auto* tab = dynamic_cast<CDateTimeSetTab*>(page->getChild(101));
    ASSERT_NE(nullptr, tab);
    ASSERT_TRUE(until([&] { return tab->haveTime() != 0; }))
        << "the clock runs from the stand-in; " << m_daemons->Received().size() << " units, page id " << page->getID()
        << " timer " << page->isTimerInstalled(page->getID());
    // 31 February 2030: the day edit takes 1 to 31 whatever the month.
    tab->onCommand(51, 2, nullptr);
    // The columns are the edit's id, the typed text, the index in tm and the value kept there. The
    // year counts from 1900, so 2030 is kept as 130. The refused day texts follow the accepted
    // "31", so each must leave 31 in place; the long row of nines does not fit 32 bits.
    const struct {
        int id;
        const char* typed;
        int tm, kept;
    } edits[] = {{52, "31", 3, 31}, {52, "32", 3, 31},    {52, "99999999999999", 3, 31},
                 {52, "x", 3, 31},  {53, "2030", 5, 130}, {54, "23", 2, 23},
                 {55, "0", 1, 0},   {56, "7", 0, 7}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.typed);
        // Setting the caption alone is not the notification, so the change is reported to the tab
        // by hand.
        tab->setChildCaption(e.id, e.typed);
        tab->onCommand(static_cast<unsigned>(e.id), EDITN_CHANGED, nullptr);
        EXPECT_EQ(e.kept, tab->edit().tm[e.tm]);
    }
    EXPECT_EQ("31", caption(tab, 52)) << "a refused number gives way to the kept one";
    EXPECT_EQ(1, tab->edited());
    EXPECT_EQ(1, tab->isAble_ApplyToD());
    const std::string before = caption(tab, 56);
    const uint64_t from = m_daemons->NextSeq();
    // Answers while edited change nothing shown.
    ASSERT_TRUE(until([&] { return m_daemons->NextSeq() > from + 3; }));
    EXPECT_EQ(before, caption(tab, 56)) << "the seconds stop while edited";
    // Taken before the command, so that the search below does not see the earlier queries.
    const uint64_t apply = m_daemons->NextSeq();
    tab->onCommand(CTimeSetBaseTab::IDC_APPLY_TOD, 0, nullptr);
    EXPECT_EQ(1, tab->applySent());
    EXPECT_EQ(0, tab->isAble_ApplyToD());
    // The set command: zone part zero, set-time word 1, the time as entered.
    std::vector<uint8_t> sent;
    // A set command is a 32-byte header and the 116-byte record; the length test keeps out units
    // of type 10005 with another length. The result of the wait is not checked here, because a
    // timeout leaves sent empty and the size assertion reports it.
    until([&] {
        for (const auto& u : m_daemons->Received(apply))
            if (u.type == 10005 && u.length == 32 + 116)
                sent = m_daemons->UnitBytes(u.seq);
        return !sent.empty();
    });
    ASSERT_EQ(148u, sent.size());
    SKestaDateTime r;
    ASSERT_TRUE(r.read(sent.data() + 32, 116));
    // Applying the date must leave the zone alone: its set word is 0 and its name empty.
    EXPECT_EQ(0, r.setZone);
    EXPECT_STREQ("", r.zone);
    EXPECT_EQ(1, r.setTime);
    EXPECT_EQ(31, r.tm[3]);
    EXPECT_EQ(1, r.tm[4]) << "February";
    EXPECT_EQ(130, r.tm[5]);
    EXPECT_EQ(0, r.tm[10]) << "no pointer travels";
    ASSERT_TRUE(until([&] { return tab->edited() == 0; })) << "the answer with the set word ends the edit";
    EXPECT_EQ(0, tab->applySent());
    EXPECT_EQ("2030", caption(tab, 53)) << "the daemon's clock now runs from the date set (31 Feb is 3 Mar)";
}

TEST_F(DateTimePage, ZonesByNameLocksAndTheMap)
{
    CKestaSetDateTimePage* page = open();
    ASSERT_NE(nullptr, page);
    page->onTabChangeNotify(102, 1);
    settle();
    EXPECT_EQ(0, CKestaSetDateTimePage::g_iLoadlMapId) << "joined on the tab's opening";
    ASSERT_NE(nullptr, CKestaSetDateTimePage::g_pBMP_TimeZone) << "the map after the join";
    EXPECT_EQ(480u, CKestaSetDateTimePage::g_pBMP_TimeZone->bmWidth);
    auto* zone = dynamic_cast<CTimeZoneSetTab*>(page->getChild(102));
    ASSERT_NE(nullptr, zone);
    ASSERT_TRUE(until([&] { return std::strcmp(zone->zoneName(), "UTC") == 0; }));
    int item = -1, index = -1;
    // Both variables start at -1, so the 0 expected for UTC must come from this call. The -1
    // expected further down must likewise replace that 0.
    zone->getChildCurItem(101, &item, &index);
    EXPECT_EQ(0, item);
    // A name outside the table selects nothing.
    SKestaDateTime odd;
    std::snprintf(odd.zone, sizeof odd.zone, "Mars/Olympus");
    uint8_t bytes[SKestaDateTime::SIZE];
    odd.write(bytes);
    zone->onTestReport(20005, 0, bytes, sizeof bytes);
    zone->getChildCurItem(101, &item, &index);
    EXPECT_EQ(-1, item);
    // Choose Tokyo and apply: the stand-in takes it and answers with it.
    zone->onCommand(101, 20, nullptr);
    EXPECT_STREQ("Asia/Tokyo", zone->zoneName());
    EXPECT_EQ(1, zone->isAble_ApplyTZ());
    zone->onCommand(CTimeSetBaseTab::IDC_APPLY_TZ, 0, nullptr);
    ASSERT_TRUE(until([&] { return zone->edited() == 0; }));
    EXPECT_STREQ("Asia/Tokyo", zone->zoneName());
    // Locked: the text shows and Apply never does.
    setLock(CTimeSetBaseTab::LOCK_TZ_AT, 1);
    // The lock was set with the page already open. Apply is refused without reopening it, while
    // the lock text is checked only after onInitChild has run again.
    zone->onCommand(101, 11, nullptr);
    EXPECT_EQ(0, zone->isAble_ApplyTZ());
    zone->onInitChild();
    EXPECT_TRUE(zone->getChild(102)->isWindowVisible(0));
    setLock(CTimeSetBaseTab::LOCK_TZ_AT, 0);
}

TEST_F(DateTimePage, TheDateLockShowsItsTextAndNeverApply)
{
    // Here the lock is set before the page opens, so the tab starts out read-only. The clock still
    // has to run.
    setLock(CTimeSetBaseTab::LOCK_TOD_AT, 1);
    CKestaSetDateTimePage* page = open();
    ASSERT_NE(nullptr, page);
    auto* tab = dynamic_cast<CDateTimeSetTab*>(page->getChild(101));
    ASSERT_NE(nullptr, tab);
    ASSERT_TRUE(until([&] { return tab->haveTime() != 0; }));
    EXPECT_TRUE(tab->getChild(57)->isWindowVisible(0));
    EXPECT_EQ(1, tab->isReadOnly());
    tab->onCommand(51, 3, nullptr);
    EXPECT_EQ(0, tab->isAble_ApplyToD()) << "locked: never Apply";
    const uint64_t from = m_daemons->NextSeq();
    // The command is sent directly, as if the button had been pressed, so the handler itself has
    // to refuse while locked.
    tab->onCommand(CTimeSetBaseTab::IDC_APPLY_TOD, 0, nullptr);
    EXPECT_EQ(0, tab->applySent());
    for (const auto& u : m_daemons->Received(from))
        EXPECT_NE(32u + 116u, u.length) << "no set command";
    setLock(CTimeSetBaseTab::LOCK_TOD_AT, 0);
}

TEST(DateTimeRecord, FieldByFieldAndTheTableNamesExist)
{
    SKestaDateTime r;
    r.setZone = 1;
    std::snprintf(r.zone, sizeof r.zone, "Europe/Rome");
    r.setTime = 1;
    // Each word gets its own value, so a misplaced one shows: tm[9] is 109 and belongs at byte 72
    // + 36. tm[10] is 110 here, yet must be written as 0.
    for (int i = 0; i < 11; ++i)
        r.tm[i] = 100 + i;
    uint8_t b[SKestaDateTime::SIZE];
    r.write(b);
    EXPECT_EQ(1, b[0]);
    // Twelve bytes are the eleven letters and the terminator. The name's area runs from byte 4 to
    // 68, and eleven 4-byte words from 72 end at 116.
    EXPECT_EQ(0, std::memcmp(b + 4, "Europe/Rome", 12));
    EXPECT_EQ(1, b[68]);
    EXPECT_EQ(100, b[72]);
    EXPECT_EQ(109, b[72 + 36]);
    EXPECT_EQ(0, b[72 + 40]) << "the pointer word stays 0";
    SKestaDateTime back;
    // One byte short of the full record is refused.
    EXPECT_FALSE(back.read(b, 115));
    ASSERT_TRUE(back.read(b, 116));
    EXPECT_STREQ("Europe/Rome", back.zone);
    EXPECT_EQ(24, kestaTimeZoneCount());
    // Each name must exist in the host's zone database and lead back to its own row, which also
    // rules out duplicates.
    for (int row = 0; row < kestaTimeZoneCount(); ++row) {
        SCOPED_TRACE(kestaTimeZoneName(row));
        struct stat st {};
        EXPECT_EQ(0, stat((std::string("/usr/share/zoneinfo/") + kestaTimeZoneName(row)).c_str(), &st));
        EXPECT_EQ(row, kestaTimeZoneRow(kestaTimeZoneName(row)));
    }
    // An unknown name gives the row count, one past the last valid row 23, so a caller must check
    // the range before using the row.
    EXPECT_EQ(24, kestaTimeZoneRow("Mars/Olympus"));
}

}  // namespace
