// The storage and power information against the daemons' stand-in: the
// files management page's partition table (absent partitions, sizes of
// 16 and 32 GiB, the failure text) and its format question, the storage
// dialog's USB install and remove, the storage icon's images; the power
// tab's rows and texts, its calibration and the battery icon's rows.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "gui/framework/CProgressBar.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "platform-ui/shell/bars/KestaPowerInfoIcon.h"
#include "platform-ui/shell/bars/KestaStorageInfoIcon.h"
#include "platform-ui/shell/dialogs/KestaDiskInfoDlg.h"
#include "platform-ui/shell/pages/KestaDiskFormatTab.h"
#include "platform-ui/shell/pages/KestaPowerTab.h"
#include "platform/daemons/Scenario.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;

namespace {

// Counts are in blocks of bsize bytes. A value-initialised entry has bsize 0 and so stands for an
// absent partition.
struct SFs {
    uint32_t type, bsize, blocks, bfree;
};

// A 20010 record: the three partitions (absent when bsize is 0) and the USB drive.
std::vector<uint8_t> diskinfo(const SFs (&parts)[3], int usbState, SFs usb = {})
{
    // Words 0 to 2 say which partitions are present. Each partition then has 16 words, starting at
    // 3, 19 and 35, of which the first four are filled here. The USB state follows at 51 and its
    // own 16 words at 52, which makes 68.
    std::vector<int32_t> w(68, 0);
    for (int p = 0; p < 3; ++p) {
        w[p] = parts[p].bsize ? 1 : 0;
        const int at = 3 + 16 * p;
        w[at] = static_cast<int32_t>(parts[p].type);
        w[at + 1] = static_cast<int32_t>(parts[p].bsize);
        w[at + 2] = static_cast<int32_t>(parts[p].blocks);
        w[at + 3] = static_cast<int32_t>(parts[p].bfree);
    }
    w[51] = usbState;
    w[52] = static_cast<int32_t>(usb.type);
    w[53] = static_cast<int32_t>(usb.bsize);
    w[54] = static_cast<int32_t>(usb.blocks);
    w[55] = static_cast<int32_t>(usb.bfree);
    return words(w);
}

class Storage : public ShellTest {
protected:
    void record(int type, const std::vector<uint8_t>& bytes)
    {
        // Searching from the end with position 0 matches only at the start, so the result is 0
        // exactly when the reply begins with "ok". The assertion leaves this helper, not the
        // calling test.
        ASSERT_EQ(0u, send("record " + std::to_string(type) + " " + daemonsim::toHex(bytes)).rfind("ok", 0));
    }
    // Receive steps until `done`, at most 5 s.
    bool until(const std::function<bool()>& done)
    {
        // These steps only receive and pump. A test that depends on a kit timer has to advance the
        // ticks itself.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        return true;
    }
    // Waits for the first report, so the table can be read on return. A test's record must
    // therefore be in place before the call. Gives null when the page or the tab is missing.
    CKestaDiskFormatTab* openFormatTab()
    {
        m_frame->gotoPage(33103, nullptr, 0, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(33103);
        auto* tab = page ? dynamic_cast<CKestaDiskFormatTab*>(page->getChild(101)) : nullptr;
        if (tab) {
            EXPECT_TRUE(until([tab] { return tab->isReportReceived() != 0; }));
        }
        return tab;
    }
    // A missing child reads as an empty text, just like one without a caption.
    static std::string caption(CWnd* parent, int id)
    {
        char text[256] = {};
        CWnd* child = parent->getChild(id);
        if (child)
            child->getCaption(text, sizeof text);
        return text;
    }
    static std::vector<std::string> row(CWnd* tab, int partition)
    {
        std::vector<std::string> cells;
        // Partitions count from 1 and have four cells each, so the second cell of partition 2 is
        // IDC_FIRSTCELL + 5.
        for (int k = 0; k < 4; ++k)
            cells.push_back(caption(tab, CKestaDiskFormatTab::IDC_FIRSTCELL + 4 * (partition - 1) + k));
        return cells;
    }
    // A missing child counts as hidden.
    static bool visible(CWnd* parent, int id)
    {
        CWnd* child = parent->getChild(id);
        return child && child->isWindowVisible(0);
    }
};

constexpr uint32_t kExt3 = 0xEF53;
// 4194304 blocks of 4096 bytes are 2^34 bytes, or 16 GiB.
constexpr uint32_t kGiB16 = 4194304;  // 4 KiB blocks

TEST_F(Storage, ThePartitionTableWithLargePartitionsAndAnAbsentOne)
{
    // 32 GiB of 1 KiB blocks, two thirds used: the product needs 64 bits.
    record(20010, diskinfo({{0xEF51, 4096, kGiB16, kGiB16 / 4}, {kExt3, 1024, 33554432, 11184810}, {}}, 0));
    CKestaDiskFormatTab* tab = openFormatTab();
    ASSERT_NE(nullptr, tab);
    // A quarter of the 16384 MB is free, hence 4096 MB and 75.0 % used. The type word 0xEF51 picks
    // the "old" name, 0xEF53 the other.
    EXPECT_EQ((std::vector<std::string>{"EXT2(old)", "16384 MB", "4096 MB", "75.0 %"}), row(tab, 1));
    // The figures are cut, not rounded: 11184810 free blocks of 1 KiB are 10922.67 MB, shown as
    // 10922, and 22369622 used of 33554432 are 66.67 %, shown as 66.6.
    EXPECT_EQ((std::vector<std::string>{"EXT2/EXT3", "32768 MB", "10922 MB", "66.6 %"}), row(tab, 2));
    EXPECT_EQ((std::vector<std::string>{"", "", "", ""}), row(tab, 3)) << "partition 3 absent";
    EXPECT_TRUE(m_daemons->WaitFor(10010, 5000));
}

TEST_F(Storage, TheFailureTextOnlyForExactlyOne)
{
    record(20010, diskinfo({{}, {}, {}}, 0));
    const struct {
        const char* value;
        // "10" begins with the accepted value but must not count. The accepted value comes first,
        // so the later cases also show that a visible text is hidden again.
        bool shown;
    } cases[] = {{"1", true}, {"yes", false}, {nullptr, false}, {"10", false}};
    CKestaDiskFormatTab* tab = openFormatTab();
    ASSERT_NE(nullptr, tab);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value ? k.value : "unset");
        if (k.value)
            setenv("HOMEPART_NEEDFMT", k.value, 1);
        else
            unsetenv("HOMEPART_NEEDFMT");
        // The same tab is initialised anew for each case, since the changed variable has to be
        // looked at again.
        tab->onInitChild();
        EXPECT_EQ(k.shown, visible(tab, CKestaDiskFormatTab::IDC_FAILURE));
    }
    // The environment belongs to the whole process, so the variable must not stay behind for later
    // tests.
    unsetenv("HOMEPART_NEEDFMT");
    CWnd* failure = tab->getChild(CKestaDiskFormatTab::IDC_FAILURE);
    ASSERT_NE(nullptr, failure);
    EXPECT_NE(0u, failure->getWindowStyle() & QSS_WORDWRAP) << "the failure text takes its two rows";
    char nav[256];
    EXPECT_EQ(1, m_frame->getMainPage(33103)->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Files->Manage", nav);
}

TEST_F(Storage, FormatOnlyAfterYesWritesTheSwitchLines)
{
    record(20010, diskinfo({{}, {}, {}}, 0));
    mkdir(m_root.file("/var/dev").c_str(), 0700);
    const std::string fifo = m_root.file("/var/dev/swswitch");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    // The reading end is opened before the tab writes. O_NONBLOCK lets this open return without
    // waiting for a writer, and with a reader present a writer's open does not have to wait
    // either.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto drain = [reader] {
        std::string got;
        char buf[256];
        ssize_t n;
        // The loop ends both at 0, when no writer has the pipe open, and at -1, when one has but
        // nothing is waiting. An empty pipe therefore gives "" without blocking.
        while ((n = read(reader, buf, sizeof buf)) > 0)
            got.append(buf, static_cast<size_t>(n));
        return got;
    };
    CKestaDiskFormatTab* tab = openFormatTab();
    ASSERT_NE(nullptr, tab);
    // The refusal has to come first: it expects the setting not yet marked as saved, and the
    // acceptance then marks it.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        tab->onCommand(CKestaDiskFormatTab::IDC_FORMAT, 0, nullptr);
        settle();
        auto* question =
            dynamic_cast<CKestaDiskfmtInfoDlg*>(m_frame->getPopupDialog(CKestaDiskFormatTab::IDD_FORMATINFO));
        ASSERT_NE(nullptr, question);
        question->onCommand(static_cast<unsigned>(answer), 0, nullptr);
        settle();
        EXPECT_EQ(nullptr, m_frame->getPopupDialog(CKestaDiskFormatTab::IDD_FORMATINFO));
        if (answer == IDNO) {
            EXPECT_EQ("", drain()) << "no changes nothing";
            EXPECT_EQ(0, m_frame->isSettingSaved());
        } else {
            EXPECT_EQ("NEW_SOFTWARE=\"FMT-SD3\"\nSWITCH_TYPE=\"SWITCH\"\n", drain());
            EXPECT_EQ(1, m_frame->isSettingSaved());
        }
    }
    close(reader);
}

TEST_F(Storage, TheDialogAsksEachSecondAndInstallsAndRemovesTheDrive)
{
    record(20010, diskinfo({{}, {}, {kExt3, 4096, 1000, 250}}, 1, {kExt3, 2048, 500, 100}));
    // The 20011 record holds only the USB part, which is the tail of a full record from word 51,
    // so the copy begins at byte 51 * 4 = 204.
    const std::vector<uint8_t> whole = diskinfo({{}, {}, {}}, 1, {kExt3, 2048, 500, 100});
    record(20011, std::vector<uint8_t>(whole.begin() + 204, whole.end()));
    std::vector<std::string> seen;
    const uint64_t from = m_daemons->NextSeq();
    // The command that opens the dialog returns only when the dialog ends, so the test acts from
    // this hook, called while the modal loop runs. Each stage waits for what the previous one
    // caused, notes what is shown and triggers the next. stage lives in the lambda, which is why
    // it is mutable.
    m_frame->onStep = [&, stage = 0]() mutable {
        auto* d = dynamic_cast<CKestaDiskInfoDlg*>(CWnd::getModalDialog());
        if (!d)
            return;
        auto shown = [d](int id) { return visible(d, id) ? "shown" : "hidden"; };
        if (stage == 0 && d->isReportReceived()) {
            seen.push_back(caption(d, 101) + "|" + caption(d, 102) + "|" + shown(103) + "|" + shown(104) + "|" +
                           caption(d, 201) + "|" + caption(d, 203) + "|" + caption(d, 205) + "|" + caption(d, 304));
            d->onCommand(CKestaDiskInfoDlg::IDC_INSTALL, 0, nullptr);
            stage = 1;
        } else if (stage == 1 && caption(d, 102) == "USB drive is in use") {
            seen.push_back(caption(d, 102) + "|" + shown(103) + "|" + shown(104) + "|" + shown(303) + "|" +
                           caption(d, 301) + "|" + caption(d, 304) + "|" + caption(d, 308));
            d->onCommand(CKestaDiskInfoDlg::IDC_REMOVE, 0, nullptr);
            stage = 2;
        } else if (stage == 2 && caption(d, 102) == "USB drive detected") {
            seen.push_back(caption(d, 102) + "|" + shown(103) + "|" + shown(104) + "|" + caption(d, 304));
            // The timer asks again after one second of the kit's clock.
            kit_test_advance_ticks(100);
            stage = 3;
        } else if (stage == 3) {
            // Two queries are needed since the start of the test: the one at opening and the one
            // made by the timer. Only then is the dialog closed.
            int queries = 0;
            for (const auto& u : m_daemons->Received(from))
                queries += u.type == 10010 ? 1 : 0;
            if (queries >= 2)
                d->onCommand(1, 0, nullptr);
        }
    };
    m_frame->onCommand(30135, 4, nullptr);
    // The hook refers to locals of this test, so it is removed before they go.
    m_frame->onStep = nullptr;
    ASSERT_EQ(3u, seen.size());
    // Used blocks are total less free: 1000 - 250 = 750, or 75 %. The USB cell 304 is still empty,
    // as the drive is not installed yet.
    EXPECT_EQ("Storage Information Loaded|USB drive detected|shown|hidden|4K blocks|750|75 %|", seen[0]);
    // Once installed, the drive shows 500 - 100 = 400 used blocks, or 80 %. After the removal the
    // cell is empty again.
    EXPECT_EQ("USB drive is in use|hidden|shown|shown|2K blocks|400|80 %", seen[1]);
    EXPECT_EQ("USB drive detected|shown|hidden|", seen[2]);
}

TEST(StorageIcon, LevelsAndTheFlagPickTheImage)
{
    CKestaStorageInfoIcon icon("storage");
    EXPECT_EQ(-1, icon.onGetPaintIconIndex()) << "before the first status";
    // Each step of 25 % has two images, the odd one for a set flag: 74 with the flag gives 2 * 2 +
    // 1 = 5, 75 without it gives 3 * 2 = 6. The level stops at 3, so 100 with the flag gives 7.
    const struct {
        int percent, flag, image;
    } cases[] = {{74, 1, 5}, {75, 0, 6}, {0, 0, 0}, {24, 1, 1}, {25, 0, 2}, {100, 1, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.percent);
        icon.setStatus(k.percent, k.flag);
        EXPECT_EQ(k.image, icon.onGetPaintIconIndex());
    }
}

// ---- power ----

// A power record: info words, AC, battery, discharging, full, minutes, capacities.
std::vector<uint8_t> power(int ac, int battery, int discharging, int full, int minutes, int fullCap, int remain)
{
    // Nine words in the order in which the status structure holds them, since feed() compares the
    // two byte by byte.
    return words({1, 1, ac, battery, discharging, full, minutes, fullCap, remain});
}

// Builds on Storage for its record, wait and caption helpers.
class Power : public Storage {
protected:
    CKestaPowerTab* openPowerTab()
    {
        m_frame->gotoPage(32207, nullptr, 0, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(32207);
        // The page and its tab share the id 32207.
        return page ? dynamic_cast<CKestaPowerTab*>(page->getChild(32207)) : nullptr;
    }
    // The record reaches the root client through the tab's own query.
    void feed(const std::vector<uint8_t>& rec)
    {
        // The record is replaced before the sequence number is taken and the clock advanced, so
        // the query that is waited for is one asked after the change.
        record(20003, rec);
        const uint64_t from = m_daemons->NextSeq();
        kit_test_advance_ticks(100);
        pump();
        ASSERT_TRUE(m_daemons->WaitFor(10003, 5000, nullptr, from));
        // The host is little-endian like the wire.
        ASSERT_TRUE(until([&] {
            // The query having been sent does not mean its answer has arrived, so the wait goes on
            // until the client's copy equals the record. The comparison reads sizeof *p bytes of
            // rec, which must be at least that long.
            stIPC_powerstat_status* p = g_pKestaClient->getGlobalStatus_power();
            return p && std::memcmp(p, rec.data(), sizeof *p) == 0;
        }));
        pump();
    }
};

TEST_F(Power, TheRowsFollowTheRecord)
{
    CKestaPowerTab* tab = openPowerTab();
    ASSERT_NE(nullptr, tab);
    auto* icon = dynamic_cast<CKestaPowerInfoIcon*>(tab->getChild(CKestaPowerTab::IDC_ICON));
    ASSERT_NE(nullptr, icon);
    // The percentage is remaining over full capacity: 45 of 100 gives 45 %. A full capacity of 0
    // gives 0 % instead of a division. 75 minutes read as 1 hours 15 minutes, while 30 show no
    // hours. The charging row also carries 75 minutes but shows no time, as that appears only
    // while discharging.
    const struct {
        const char* what;
        std::vector<uint8_t> rec;
        int image;
        const char* status;
        const char* percent;
        const char* time;  // null: the time rows hidden
    } cases[] = {
        {"on AC without battery", power(1, 0, 0, 0, 0, 100, 45), 0, nullptr, nullptr, nullptr},
        {"discharging at 45 %", power(0, 1, 1, 0, 75, 100, 45), 5, "Discharging ...", "45 %", "1 hours 15 minutes"},
        {"charging", power(1, 1, 0, 0, 75, 100, 80), 2, "Charging ...", "80 %", nullptr},
        {"full capacity 0", power(0, 1, 1, 0, 30, 0, 10), 11, "Discharging ...", "0 %", "30 minutes"},
        {"full capacity 0, fully charged", power(1, 1, 0, 1, 0, 0, 10), 0, "Fully Charged", "0 %", nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        feed(k.rec);
        EXPECT_EQ(k.image, icon->onGetPaintIconIndex());
        // Without a battery the status text and the calibration button are both hidden.
        EXPECT_EQ(k.status != nullptr, visible(tab, CKestaPowerTab::IDC_STATUS));
        EXPECT_EQ(k.status != nullptr, visible(tab, CKestaPowerTab::IDC_CALIBRATE));
        if (k.status) {
            EXPECT_EQ(k.status, caption(tab, CKestaPowerTab::IDC_STATUS));
            EXPECT_EQ(k.percent, caption(tab, CKestaPowerTab::IDC_CAPACITY));
        }
        EXPECT_EQ(k.time != nullptr, visible(tab, CKestaPowerTab::IDC_TIME));
        if (k.time) {
            EXPECT_EQ(k.time, caption(tab, CKestaPowerTab::IDC_TIME));
        }
    }
    char nav[256];
    EXPECT_EQ(1, m_frame->getMainPage(32207)->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Utilities->Settings->Power", nav);
    // A null buffer of size 0 is accepted, and the call still reports that there is a text.
    EXPECT_EQ(1, m_frame->getMainPage(32207)->getTopNavigationText(nullptr, 0));
}

TEST_F(Power, ASecondCalibrationWarnsAndSendsNothing)
{
    CKestaPowerTab* tab = openPowerTab();
    ASSERT_NE(nullptr, tab);
    // Without an answer the first calibration stays in progress, which is the state the second
    // command has to meet.
    send("answer 10004 none");
    std::vector<std::string> modals;
    // The warning is modal and holds up the command that raised it, so it is read and ended from
    // this hook.
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            char text[128] = {};
            if (CWnd* info = d->getChild(101))
                info->getCaption(text, sizeof text);
            modals.push_back(text);
            d->endDialog(1, 0);
        }
    };
    const uint64_t from = m_daemons->NextSeq();
    tab->onCommand(CKestaPowerTab::IDC_CALIBRATE, 0, nullptr);
    tab->onCommand(CKestaPowerTab::IDC_CALIBRATE, 0, nullptr);
    // A single entry shows that the first command raised no dialog.
    EXPECT_EQ((std::vector<std::string>{"Battery calibration in progress, please wait."}), modals);
    ASSERT_TRUE(m_daemons->WaitFor(10004, 5000, nullptr, from));
    int sent = 0;
    for (const auto& u : m_daemons->Received(from))
        if (u.type == 10004) {
            ++sent;
            EXPECT_EQ(32u + 132u, u.length);
        }
    EXPECT_EQ(1, sent);
    m_frame->onStep = nullptr;
}

TEST_F(Power, TheThreeCalibrationResults)
{
    CKestaPowerTab* tab = openPowerTab();
    ASSERT_NE(nullptr, tab);
    // The first word decides when it is set; otherwise the second tells success, 0, from the
    // unsuitable battery, 3.
    const struct {
        int word1, word2;
        const char* text;
    } cases[] = {{1, 0, "Battery is already calibrated!"},
                 {0, 0, "Battery calibration succeeded!"},
                 {0, 3, "Calibration only applies to Rev. B00 battery!"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        std::vector<int32_t> w(67, 0);
        w[1] = k.word1;
        w[2] = k.word2;
        record(20004, words(w));
        std::string shown;
        m_frame->onStep = [&] {
            if (CDialog* d = CWnd::getModalDialog()) {
                char text[128] = {};
                if (CWnd* info = d->getChild(101))
                    info->getCaption(text, sizeof text);
                shown = text;
                d->endDialog(1, 0);
            }
        };
        tab->onCommand(CKestaPowerTab::IDC_CALIBRATE, 0, nullptr);
        // No receive step has run since the command, so the answer is still to be handled and the
        // flag must be up.
        EXPECT_EQ(1, tab->isCalibrating());
        // The answer is taken in during these steps. The hook notes the text and ends the dialog,
        // which lets the wait go on.
        ASSERT_TRUE(until([&] { return !shown.empty(); }));
        m_frame->onStep = nullptr;
        EXPECT_EQ(k.text, shown);
        EXPECT_EQ(0, tab->isCalibrating());
    }
}

TEST(PowerIcon, AnEmptyRecordSetsNothing)
{
    CKestaPowerInfoIcon icon("power");
    stIPC_powerstat_status empty{};
    // The AC flag alone must not make the record count as filled, so the update returns 0 and the
    // icon keeps its initial -1.
    empty.set_ac_present(1);
    EXPECT_EQ(0, icon.updateStatus(&empty));
    EXPECT_EQ(-1, icon.onGetPaintIconIndex()) << "no image before the first record";
}

}  // namespace
