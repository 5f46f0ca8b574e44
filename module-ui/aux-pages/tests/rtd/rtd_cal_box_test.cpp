// The calibration box against a scripted engine calibration state: the
// start and its poll, the failed and complete states with their buttons,
// the stored constant, Cancel, Rescan, the stop from the destructor of a
// box left while its calibration runs, and the state's text.
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/aux-pages/tests/rtd/support/RtdTest.h"

#include "gui/framework/CDialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace rtdtest;

namespace {

constexpr int kOk = 1, kRescan = 71, kCancel = 2;
const std::vector<int> kButtons = {kOk, kRescan, kCancel};
const char* const kFailed = "Calibration failed, please check the loopback";

class RtdCalBox : public RtdPages {
protected:
    void SetUp() override
    {
        RtdPages::SetUp();
        m_page = std::make_unique<CRtdPage>(0, kRtdPdhTools);
        Open(m_page.get(), 41305);
    }
    void TearDown() override
    {
        ClosePopups();
        m_page.reset();
        RtdPages::TearDown();
    }
    CRtdCalConfigBox* Show()
    {
        m_page->onCommand(40483, 0, nullptr);
        Pump();
        return Box();
    }
    CRtdCalConfigBox* Box() { return dynamic_cast<CRtdCalConfigBox*>(Popup(CRtdCalConfigBox::DIALOG_ID)); }
    // OK on a box in its prompt: the calibration runs.
    CRtdCalConfigBox* Started()
    {
        CRtdCalConfigBox* box = Show();
        if (box != nullptr)
            box->onCommand(kOk, 0, nullptr);
        Pump();
        m_board->Fired();
        return box;
    }
    SRtdObjects& o() { return (*m_board)[0]; }

    std::unique_ptr<CRtdPage> m_page;
};

TEST_F(RtdCalBox, OkStartsTheCalibrationAndItsPoll)
{
    CRtdCalConfigBox* box = Show();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Visible(box, kButtons), (std::vector<int>{kOk}));
    m_board->Fired();
    box->onCommand(kOk, 0, nullptr);
    Pump();
    EXPECT_EQ(box->getState(), kRtdCalInProgress);
    EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o().calStart}));
    EXPECT_EQ(Visible(box, kButtons), (std::vector<int>{kCancel}));
    // Engine state 0: still running; the box polls again every 70 ticks.
    Put(o().calState, 0);
    Ticks(69);
    Put(o().calState, 3);
    Ticks(0);
    EXPECT_EQ(box->getState(), kRtdCalInProgress) << "not before 70 ticks";
    Put(o().calState, 0);
    Ticks(1);
    EXPECT_EQ(box->getState(), kRtdCalInProgress);
    Put(o().calState, 3);
    Ticks(70);
    EXPECT_EQ(box->getState(), kRtdCalComplete) << "the timer was armed again";
    EXPECT_TRUE(m_board->Fired().empty());
}

TEST_F(RtdCalBox, TheEngineStateDecidesTheNextState)
{
    const struct {
        int value;
        bool valid;
        eRtdCalState next;
        std::vector<int> buttons;
    } cases[] = {
        {0, true, kRtdCalInProgress, {kCancel}},      {1, true, kRtdCalFailed, {kRescan, kCancel}},
        {2, true, kRtdCalFailed, {kRescan, kCancel}}, {3, true, kRtdCalComplete, {kOk}},
        {3, false, kRtdCalInProgress, {kCancel}},     {7, true, kRtdCalInProgress, {kCancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "engine " << c.value << (c.valid ? "" : " invalid"));
        CRtdCalConfigBox* box = Started();
        ASSERT_NE(box, nullptr);
        Put(o().calState, c.value, c.valid);
        Ticks(70);
        EXPECT_EQ(box->getState(), c.next);
        EXPECT_EQ(Visible(box, kButtons), c.buttons);
        ClosePopups();
        m_board->Fired();
    }
}

TEST_F(RtdCalBox, UpdateStateFollowsTheTable)
{
    CRtdCalConfigBox box(0, nullptr);
    Put(o().calState, 3);
    EXPECT_EQ(box.updateState(kRtdCalPrompt), kRtdCalInProgress);
    EXPECT_EQ(box.updateState(kRtdCalInProgress), kRtdCalComplete);
    Put(o().calState, 1);
    EXPECT_EQ(box.updateState(kRtdCalComplete), kRtdCalComplete) << "2 and 3 stay";
    EXPECT_EQ(box.updateState(kRtdCalFailed), kRtdCalFailed);
}

TEST_F(RtdCalBox, OkAfterCompletionStoresTheCalibrationTimeAndClosesWithOne)
{
    CRtdCalConfigBox* box = Started();
    ASSERT_NE(box, nullptr);
    o().calTime.Write(4321, 0);
    o().calTime.Validate(0);
    Put(o().calState, 3);
    Ticks(70);
    ASSERT_EQ(box->getState(), kRtdCalComplete);
    CVoteWatch watch(&o().calConst);
    testing::internal::CaptureStdout();
    auto closes = ClosesDuring([&] { box->onCommand(kOk, 0, nullptr); });
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(closes, (std::vector<SClose>{{43007, 1}}));
    EXPECT_EQ(o().calConst.Read(0), 4321u);
    EXPECT_EQ(watch.votes, 1) << "one transaction";
    EXPECT_NE(printed.find("pParamRtdCalConst was 17\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("pParamRtdCalConst now 4321\n"), std::string::npos) << printed;
    EXPECT_EQ(Box(), nullptr) << "the frame closed it";
    EXPECT_TRUE(m_board->Fired().empty()) << "a completed calibration needs no stop";
}

TEST_F(RtdCalBox, ARefusedConstantIsRolledBackAndTheBoxStillCloses)
{
    CRtdCalConfigBox* box = Started();
    ASSERT_NE(box, nullptr);
    o().calTime.Write(999, 0);
    o().calTime.Validate(0);
    Put(o().calState, 3);
    Ticks(70);
    CVoteWatch watch(&o().calConst);
    watch.refuse = true;
    testing::internal::CaptureStdout();
    auto closes = ClosesDuring([&] { box->onCommand(kOk, 0, nullptr); });
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(closes, (std::vector<SClose>{{43007, 1}}));
    EXPECT_EQ(o().calConst.Read(0), 17u);
    EXPECT_EQ(printed.find("now"), std::string::npos) << printed;
    EXPECT_EQ(Popup(), nullptr) << "no message";
}

TEST_F(RtdCalBox, RescanStartsAgainAfterAFailure)
{
    CRtdCalConfigBox* box = Started();
    ASSERT_NE(box, nullptr);
    Put(o().calState, 2);
    Ticks(70);
    ASSERT_EQ(box->getState(), kRtdCalFailed);
    EXPECT_STREQ(CRtdCalConfigBox::stateText(box->getState()), kFailed);
    Put(o().calState, 0);
    box->onCommand(kRescan, 0, nullptr);
    Pump();
    EXPECT_EQ(box->getState(), kRtdCalInProgress);
    EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o().calStart}));
    EXPECT_EQ(Visible(box, kButtons), (std::vector<int>{kCancel}));
    Put(o().calState, 3);
    Ticks(70);
    EXPECT_EQ(box->getState(), kRtdCalComplete);
}

TEST_F(RtdCalBox, CancelStopsAndClosesWithTwoAndTheBoxFiresNothingMore)
{
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "in progress");
        CRtdCalConfigBox* box = Started();
        ASSERT_NE(box, nullptr);
        if (failed) {
            Put(o().calState, 1);
            Ticks(70);
            ASSERT_EQ(box->getState(), kRtdCalFailed);
        }
        auto closes = ClosesDuring([&] { box->onCommand(kCancel, 0, nullptr); });
        EXPECT_EQ(closes, (std::vector<SClose>{{43007, 2}}));
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o().calStop})) << "once, from Cancel only";
    }
}

TEST_F(RtdCalBox, ABoxThatGoesWhileCalibratingStopsItOnce)
{
    const struct {
        const char* how;
        bool started;
        size_t stops;
    } cases[] = {{"closed by the frame in progress", true, 1}, {"closed in its prompt", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (c.started)
            ASSERT_NE(Started(), nullptr);
        else
            ASSERT_NE(Show(), nullptr);
        m_board->Fired();
        ClosePopups();
        EXPECT_EQ(m_board->Fired().size(), c.stops);
    }
    // The page left with the box open in progress.
    ASSERT_NE(Started(), nullptr);
    m_page->destroyWindow(0);
    m_frame->closePopupDialog(0, 2);
    Pump();
    ClosePopups();
    m_page.reset();
    EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o().calStop}));
}

TEST_F(RtdCalBox, TheStateTextsAreThoseOfTheBox)
{
    const char* const texts[] = {"Loopback the test interface and press OK to start calibration",
                                 "Calibration in progress", kFailed, "Calibration complete, press OK to continue"};
    for (int s = 0; s < 4; ++s)
        EXPECT_STREQ(CRtdCalConfigBox::stateText(s), texts[s]) << s;
    EXPECT_EQ(CRtdCalConfigBox::stateText(4), nullptr);
    EXPECT_EQ(CRtdCalConfigBox::stateText(-1), nullptr);
}

}  // namespace
