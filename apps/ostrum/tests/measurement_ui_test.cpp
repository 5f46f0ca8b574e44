// ostrum end to end on the Measurements tab, with the module's tick frozen
// and stepped by hand: "Timed", 20 and "Seconds" by taps and typing reach
// the engine's trigger; the tool box's Start then runs a test that ends by
// itself after 200 ticks (20 s of the module's clock), with its elapsed
// time counted to 20. "Auto" waits (">Waiting..") until its start time and
// starts at the first tick after it.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;
using ostrumtest::kEntryHeight;
using ostrumtest::kFirstEntryY;
using ostrumtest::kHomeButtons;
using ostrumtest::kMeasurementsTabX;
using ostrumtest::kRowHeight;
using ostrumtest::kRowY0;
using ostrumtest::kSetupX;
using ostrumtest::kSetupY;
using ostrumtest::kSignalBand;
using ostrumtest::kStartY;
using ostrumtest::kTabY;
using ostrumtest::kToolX;
using ostrumtest::kValueX;
using ostrumtest::kWhite;
using ostrumtest::RowTitle;

// A drop-down list: the white box over the rows, and the column of its entries.
constexpr int kListGroundX = 310, kListGroundY = 380;
constexpr int kFirstEntryX = 450;
// The start time's fields on the Auto mode's third row.
constexpr int kDateFieldX[] = {438, 472, 512, 562, 602, 642};

constexpr int RowY(int row)
{
    return kRowY0 + row * kRowHeight + kRowHeight / 2;
}

class OstrumMeasurementUi : public ostrumtest::OstrumSession {
protected:
    // ostrum on its home page, then the setup page's Measurements tab.
    void OpenMeasurements()
    {
        Start({"--serial", "SN1"});
        WaitForHome();
        ASSERT_TRUE(ostrum->ConnectRemote());
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) {
            const RECT ink = Ink(shot, kHomeButtons);
            return ink.right > ink.left;
        })) << "no home buttons";
        Tap(kSetupX, kSetupY);
        ASSERT_TRUE(ostrum->WaitForError("goto home setup page...", Seconds(20))) << ostrum->Error();
        guitest::CShot signal;
        ASSERT_TRUE(ScreenShows([&](const guitest::CShot& shot) {
            const guitest::SRgb band = shot.at(kSignalBand.left, kSignalBand.top);
            signal = shot;
            return band.b > 100 && band.r < 40 && band.g < 40 && shot.countOther(kSignalBand, band) == 0;
        })) << "no Signal tab";
        Tap(kMeasurementsTabX, kTabY);
        ASSERT_TRUE(Changes(signal, RowTitle(0))) << "no Mode row";
    }

    // Waits until the row's value box is up (white near its right end).
    bool RowShown(int row, int x = 640)
    {
        return ScreenShows([&](const guitest::CShot& s) { return s.at(x, RowY(row) - 7) == kWhite; });
    }

    // Opens the row's drop-down list and taps its entry (0: the first offered).
    bool Pick(int row, int entry)
    {
        Tap(kValueX, RowY(row));
        if (!ScreenShows([](const guitest::CShot& s) { return s.at(kListGroundX, kListGroundY) == kWhite; }))
            return false;
        Tap(kFirstEntryX, kFirstEntryY + entry * kEntryHeight);
        return ScreenShows([](const guitest::CShot& s) { return !(s.at(kListGroundX, kListGroundY) == kWhite); });
    }

    // One tick of the frozen module clock, once the engine has read it: its
    // tick source calls back once per change it reads, so the next step is
    // a tick of its own.
    bool StepTick()
    {
        const uint64_t mark = ostrum->LogMark();
        unsigned tick = 0, other = 0;
        if (std::sscanf(ostrum->Control("step").c_str(), "ok 0x%x 0x%x", &tick, &other) != 2)
            return false;
        char read[32];
        std::snprintf(read, sizeof read, "read 0x0000 -> 0x%02X", tick);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& entry : ostrum->Log(mark))
                if (entry.find(read) != std::string::npos)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A result over the remote port: the number after "KEY,".
    long Result(const std::string& key)
    {
        const Replies reply = ostrum->Remote(":RX:RESULT?;");
        const size_t at = reply.front().find(key + ",");
        return at == std::string::npos ? -1 : std::atol(reply.front().c_str() + at + key.size() + 1);
    }
};

TEST_F(OstrumMeasurementUi, TimedTwentySecondsTypedThenStartRunsTwentySecondsOfTicks)
{
    OpenMeasurements();
    // Minutes first, so that the tap on "Seconds" is seen to change it.
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,5,MIN;:TRIG CONT;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":TRIG?;"), (Replies{"CONT;", "OK"}));

    // Mode: Manual, Timed, Auto.
    ASSERT_TRUE(Pick(0, 1)) << "no Mode list";
    ASSERT_TRUE(Eventually([&] {
        return ostrum->Remote(":TRIG?;") == Replies{"TIMED,0/0:5:0;", "OK"};
    })) << ostrum->Remote(":TRIG?;").front();
    // Duration: the number pad, 20, Apply.
    ASSERT_TRUE(RowShown(2)) << "no Duration row";
    Tap(kValueX, RowY(2));
    ASSERT_TRUE(TypeOnPad("20")) << "no number pad";
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TRIG?;") == Replies{"TIMED,0/0:20:0;", "OK"};
    })) << ostrum->Remote(":TRIG?;").front();
    // Units: Seconds, Minutes, Hours, Days.
    ASSERT_TRUE(Pick(3, 0)) << "no Units list";
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TRIG?;") == Replies{"TIMED,0/0:0:20;", "OK"};
    })) << ostrum->Remote(":TRIG?;").front();

    ASSERT_EQ(ostrum->Remote(":RX:RESULT:ADD \"ETIM:CNT\";"), Replies{"OK"});
    ASSERT_EQ(ostrum->Control("freeze"), "ok\n");
    Tap(kToolX, kStartY);
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":STATUS?;") == Replies{"1;", "OK"}; })) << "not started";
    // Ticks until the test has ended by itself: 20 s are 200 ticks.
    int ticks = 0;
    while (ticks < 300 && ostrum->Remote(":STATUS?;") == Replies{"1;", "OK"}) {
        ASSERT_TRUE(StepTick()) << "tick " << ticks << " not read";
        ++ticks;
    }
    EXPECT_EQ(ostrum->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    // A tick or two may pass before the trigger takes the tap's start, and
    // the status reads 0 a moment after the last second is counted, so on a
    // loaded machine the loop steps on a little; the elapsed count, frozen
    // by the stop, says the run lasted exactly its 20 s.
    EXPECT_GE(ticks, 200) << "ended before its 20 s";
    EXPECT_LE(ticks, 240) << "ran on past its 20 s";
    EXPECT_EQ(Result("ETIM:CNT"), 20);
    EXPECT_TRUE(ostrum->WaitForError("status 2, top text \">Running...", Seconds(20))) << ostrum->Error();
    EXPECT_TRUE(ostrum->WaitForError("status 0, top text \">Stopped...", Seconds(20))) << ostrum->Error();
    ASSERT_EQ(ostrum->Control("run"), "ok\n");
    EXPECT_NE(Terminate(), -1);
}

TEST_F(OstrumMeasurementUi, AutoWaitsForItsStartTimeAndStartsAtTheFirstTickAfterIt)
{
    OpenMeasurements();
    ASSERT_TRUE(Pick(0, 2)) << "no Mode list";
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":TRIG?;").front().rfind("AUTO,", 0) == 0; }))
        << ostrum->Remote(":TRIG?;").front();
    ASSERT_TRUE(RowShown(2, kDateFieldX[5] + 10)) << "no start time row";
    // The start time typed field by field: 2030/06/01 12:00:00.
    const char* const fields[] = {"2030", "6", "1", "12", "0", "0"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Tap(kDateFieldX[i], RowY(2));
        ASSERT_TRUE(TypeOnPad(fields[i])) << "no number pad";
    }
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TRIG?;") == Replies{"AUTO,2030/6/1/12:0:0,TIMED,0/0:0:10;", "OK"};
    })) << ostrum->Remote(":TRIG?;").front();

    // The engine's start time is the wall clock's: a few seconds ahead here.
    const std::time_t startAt = std::time(nullptr) + 3;
    std::tm local{};
    localtime_r(&startAt, &local);
    char line[96];
    std::snprintf(line, sizeof line, ":TRIG AUTO,%d/%d/%d/%d:%d:%d,10,SEC;", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    ASSERT_EQ(ostrum->Remote(line), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:RESULT:ADD \"STIM:CNT\";"), Replies{"OK"});
    ASSERT_EQ(ostrum->Control("freeze"), "ok\n");
    Tap(kToolX, kStartY);
    // Ticks before the start time: waiting. The trigger takes the start at
    // a tick after the tap's write, however late the write comes.
    const std::string waiting = "status 1, top text \">Waiting..";
    for (int i = 0; i < 100 && ostrum->Error().find(waiting) == std::string::npos; ++i)
        ASSERT_TRUE(StepTick());
    ASSERT_TRUE(ostrum->WaitForError(waiting, Seconds(20))) << ostrum->Error();
    while (std::time(nullptr) < startAt)
        ASSERT_TRUE(StepTick());
    // The first tick at or after it starts the test.
    ASSERT_TRUE(StepTick());
    ASSERT_TRUE(ostrum->WaitForError("status 2, top text \">Running...", Seconds(20))) << ostrum->Error();
    const long started = Result("STIM:CNT");
    EXPECT_GE(started, static_cast<long>(startAt)) << "started before its time";
    EXPECT_LE(started, static_cast<long>(std::time(nullptr)));
    EXPECT_EQ(ostrum->Remote(":STATUS?;"), (Replies{"1;", "OK"}));
    Tap(kToolX, kStartY);
    EXPECT_TRUE(Eventually([&] { return ostrum->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    ASSERT_EQ(ostrum->Control("run"), "ok\n");
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
