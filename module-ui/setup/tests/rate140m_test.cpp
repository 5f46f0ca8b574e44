// The network-type and high-rate choices on the real engine: the other
// direction follows onto and off the 140M line and into and out of OTN in
// the same transaction; the current value changes nothing; a refused
// network type still closes its box; and for every pair of signals (PDH,
// SDH, OTN, 140M on each side) each value's trial answers what choosing it
// is granted.
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "module-ui/setup/C140mParameters.h"
#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/setup/tests/support/SignalTest.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using blocktest::values::HI_140M;
using blocktest::values::HI_2M;
using blocktest::values::HI_34M;
using blocktest::values::HI_8M;
using hierarchy::kHiRateOrder;
using hierarchy::kHiRateSdh;
using hierarchy::kNetworkSdh;
using hierarchy::LINE_OTN;
using hierarchy::LINE_PDH;
using hierarchy::LINE_SDH;

// The signal of one direction.
enum ESignal { S_PDH, S_SDH, S_OTN, S_140M };
const char* const kSignalName[] = {"PDH", "SDH", "OTN", "140M"};

class Rate140m : public signaltest::SignalFrame {
protected:
    // This module refuses the E4 line; the choices are made as if it took it.
    void SetUp() override
    {
        signaltest::SignalFrame::SetUp();
        m_e4Rx.reset(new signaltest::CRuleLifted(ppParamRx140mLine[0], "E4 line is not support"));
        m_e4Tx.reset(new signaltest::CRuleLifted(ppParamTx140mLine[0], "E4 line is not support"));
        ASSERT_TRUE(m_e4Rx->found() && m_e4Tx->found());
    }
    void TearDown() override
    {
        m_network.reset();
        m_hiRate.reset();
        m_e4Rx.reset();
        m_e4Tx.reset();
        signaltest::SignalFrame::TearDown();
    }
    std::unique_ptr<signaltest::CRuleLifted> m_e4Rx, m_e4Tx;

    struct SSide {
        CEnumParameter* line;
        CEnumParameter* hi;
    };
    SSide Rx() { return {ppParamRxLine[0], ppParamRxPdhHiRate[0]}; }
    SSide Tx() { return {ppParamTxLine[0], ppParamTxPdhHiRate[0]}; }
    static void Put(SSide s, ESignal signal)
    {
        s.line->Write(signal == S_SDH ? LINE_SDH : signal == S_OTN ? LINE_OTN : LINE_PDH, 0);
        if (signal == S_PDH)
            s.hi->Write(HI_2M, 0);
        if (signal == S_140M)
            s.hi->Write(HI_140M, 0);
    }
    bool Set(ESignal rx, ESignal tx)
    {
        return Write([&] {
            Put(Rx(), rx);
            Put(Tx(), tx);
        });
    }
    // The network-type widget of one direction's sheet.
    C140mSdhParameter* Network(bool receive)
    {
        const SSide own = receive ? Rx() : Tx(), other = receive ? Tx() : Rx();
        m_network.reset(
            new C140mSdhParameter(own.line, "Network Type", own.hi, other.line, other.hi, kNetworkSdh, nullptr));
        return m_network.get();
    }
    C140mHiRateParameter* HiRate(bool receive)
    {
        const SSide own = receive ? Rx() : Tx(), other = receive ? Tx() : Rx();
        m_hiRate.reset(
            new C140mHiRateParameter(own.hi, "High Rate", kHiRateSdh, other.line, other.hi, kHiRateOrder, nullptr));
        return m_hiRate.get();
    }
    // A network-type choice as the list makes it: the box, the worker, the close.
    void Choose(C140mSdhParameter* w, int value)
    {
        ASSERT_TRUE(w->setValue(value));
        EXPECT_TRUE(PumpUntil([&] { return !w->isBusy() && Popup(rate140m::POPUP_ID) == nullptr; }));
    }
    int Line(SSide s) { return s.line->Read(0); }
    int Hi(SSide s) { return s.hi->Read(0); }

    std::unique_ptr<C140mSdhParameter> m_network;
    std::unique_ptr<C140mHiRateParameter> m_hiRate;
};

TEST_F(Rate140m, HighRateMovesTheOtherDirectionAlong)
{
    ASSERT_TRUE(Set(S_PDH, S_SDH));
    {
        SCOPED_TRACE("140M on the receiver puts the transmitter on the 140M line");
        EXPECT_TRUE(HiRate(true)->setValue(HI_140M));
        EXPECT_EQ(HI_140M, Hi(Rx()));
        EXPECT_EQ(LINE_PDH, Line(Tx()));
        EXPECT_EQ(HI_140M, Hi(Tx()));
    }
    {
        SCOPED_TRACE("2M on the receiver leaves 140M on both sides to 2M");
        EXPECT_TRUE(HiRate(true)->setValue(HI_2M));
        EXPECT_EQ(HI_2M, Hi(Rx()));
        EXPECT_EQ(HI_2M, Hi(Tx()));
        EXPECT_EQ(LINE_PDH, Line(Tx()));
    }
    {
        SCOPED_TRACE("the current value changes nothing");
        EXPECT_FALSE(HiRate(false)->setValue(HI_2M));
        EXPECT_EQ(HI_2M, Hi(Tx()));
    }
}

TEST_F(Rate140m, NetworkTypeMovesTheOtherDirectionAlong)
{
    struct {
        const char* name;
        ESignal rx, tx;
        bool receive;
        int choice;
        int otherLine, otherHi;  // -1: not checked
    } cases[] = {
        {"OTN while the other is on SDH", S_SDH, S_SDH, true, LINE_OTN, LINE_OTN, -1},
        {"SDH while the other is on OTN", S_OTN, S_OTN, false, LINE_SDH, LINE_SDH, -1},
        {"SDH while the other is on 140M", S_140M, S_140M, true, LINE_SDH, LINE_SDH, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Set(c.rx, c.tx));
        C140mSdhParameter* w = Network(c.receive);
        ASSERT_TRUE(w->Test(c.choice)) << m_engine->Refusal();
        Choose(w, c.choice);
        const SSide own = c.receive ? Rx() : Tx(), other = c.receive ? Tx() : Rx();
        EXPECT_EQ(c.choice, Line(own)) << m_engine->Refusal();
        EXPECT_EQ(c.otherLine, Line(other));
        if (c.otherHi >= 0) {
            EXPECT_EQ(c.otherHi, Hi(other));
        }
    }
}

// The engine resets a high rate off the PDH line, so a direction on SDH
// that still reads 140M is made on parameters of the test's own.
TEST_F(Rate140m, PdhWithTheHighRateAt140mPutsTheOtherOnThe140mLine)
{
    CErrorLogger logger;
    CParamManager manager(nullptr, &logger);
    CEnumParameter rxLine(&manager, 3, "RX:LINE", nullptr, nullptr, LINE_SDH);
    CEnumParameter rxHi(&manager, 6, "RX:RATE:HI", nullptr, nullptr, HI_140M);
    CEnumParameter txLine(&manager, 3, "TX:LINE", nullptr, nullptr, LINE_SDH);
    CEnumParameter txHi(&manager, 6, "TX:RATE:HI", nullptr, nullptr, HI_2M);
    C140mSdhParameter w(&rxLine, "Network Type", &rxHi, &txLine, &txHi, kNetworkSdh, nullptr);
    EXPECT_TRUE(w.Test(LINE_PDH));
    Choose(&w, LINE_PDH);
    EXPECT_EQ(LINE_PDH, rxLine.Read(0));
    EXPECT_EQ(LINE_PDH, txLine.Read(0));
    EXPECT_EQ(HI_140M, txHi.Read(0));
    {
        SCOPED_TRACE("and OTN takes the other along, off the 140M line");
        C140mSdhParameter tx(&txLine, "Network Type", &txHi, &rxLine, &rxHi, kNetworkSdh, nullptr);
        Choose(&tx, LINE_OTN);
        EXPECT_EQ(LINE_OTN, txLine.Read(0));
        EXPECT_EQ(LINE_OTN, rxLine.Read(0));
    }
}

TEST_F(Rate140m, TheCurrentNetworkTypeShowsNoBox)
{
    ASSERT_TRUE(Set(S_SDH, S_SDH));
    C140mSdhParameter* w = Network(true);
    EXPECT_TRUE(w->setValue(LINE_SDH));
    Pump();
    EXPECT_EQ(nullptr, Popup(rate140m::POPUP_ID));
    EXPECT_FALSE(w->isBusy());
}

class CRefuseLine : public CRule {
public:
    explicit CRefuseLine(CEnumParameter* p) : CRule("No change of line here"), m_p(p) { p->Register(this); }
    ~CRefuseLine() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override { return false; }

private:
    CEnumParameter* m_p;
};

TEST_F(Rate140m, ARefusedNetworkTypeStillClosesItsBox)
{
    ASSERT_TRUE(Set(S_SDH, S_SDH));
    C140mSdhParameter* w = Network(true);
    CRefuseLine refuse(Rx().line);
    EXPECT_FALSE(w->Test(LINE_PDH));
    Choose(w, LINE_PDH);
    EXPECT_EQ(LINE_SDH, Line(Rx()));
    EXPECT_EQ(LINE_SDH, Line(Tx()));
}

// Holds every vote on the line until opened: the worker stays inside its
// transaction meanwhile.
class CHoldingVote : public CRule {
public:
    explicit CHoldingVote(CEnumParameter* p) : CRule("held"), m_p(p) { p->Register(this); }
    ~CHoldingVote() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        voting = true;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return !hold; });
        return true;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hold = false;
        m_cv.notify_all();
    }
    bool isVoting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return voting;
    }

private:
    CEnumParameter* m_p;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool hold = true;
    bool voting = false;
};

TEST_F(Rate140m, TheSheetStaysWhileTheNetworkTypeWorkerRuns)
{
    ASSERT_TRUE(Set(S_SDH, S_SDH));
    auto* sheet = dynamic_cast<CHierarchySetup*>(Open(41502));
    ASSERT_NE(sheet, nullptr);
    auto* w = dynamic_cast<C140mSdhParameter*>(sheet->getRow(2));
    ASSERT_NE(w, nullptr);
    CHoldingVote held(Rx().line);
    ASSERT_TRUE(w->setValue(LINE_PDH));
    ASSERT_TRUE(PumpUntil([&] { return held.isVoting(); }));
    EXPECT_TRUE(w->isBusy());
    EXPECT_NE(nullptr, Popup(rate140m::POPUP_ID));
    EXPECT_EQ(0, sheet->isAbleClose(0)) << "the sheet and its widget stay until the worker has ended";
    held.open();
    ASSERT_TRUE(PumpUntil([&] { return !w->isBusy() && Popup(rate140m::POPUP_ID) == nullptr; }));
    EXPECT_EQ(LINE_PDH, Line(Rx()));
    EXPECT_NE(0, sheet->isAbleClose(0));
}

TEST_F(Rate140m, EachTrialAnswersWhatTheChoiceIsGranted)
{
    const ESignal signals[] = {S_PDH, S_SDH, S_OTN, S_140M};
    int pairs = 0, choices = 0;
    for (ESignal rx : signals)
        for (ESignal tx : signals) {
            if (!Set(rx, tx)) {
                m_engine->Messages();
                continue;  // the engine does not take this pair at all
            }
            ++pairs;
            for (bool receive : {true, false}) {
                for (int v = LINE_PDH; v <= LINE_OTN; ++v) {
                    ASSERT_TRUE(Set(rx, tx));
                    C140mSdhParameter* w = Network(receive);
                    if (w->getValue() == v)
                        continue;
                    SCOPED_TRACE(std::string(kSignalName[rx]) + "/" + kSignalName[tx] + (receive ? " rx" : " tx") +
                                 " line " + std::to_string(v));
                    const bool offered = w->Test(v);
                    Choose(w, v);
                    EXPECT_EQ(offered, Line(receive ? Rx() : Tx()) == v) << m_engine->Refusal();
                    ++choices;
                }
                for (int v = 0; v < 6; ++v) {
                    ASSERT_TRUE(Set(rx, tx));
                    C140mHiRateParameter* w = HiRate(receive);
                    if (w->getValue() == v)
                        continue;
                    SCOPED_TRACE(std::string(kSignalName[rx]) + "/" + kSignalName[tx] + (receive ? " rx" : " tx") +
                                 " high rate " + std::to_string(v));
                    const bool offered = w->Test(v);
                    EXPECT_EQ(offered, w->setValue(v)) << m_engine->Refusal();
                    ++choices;
                }
                m_engine->Messages();
            }
        }
    EXPECT_GE(pairs, 4);
    EXPECT_GT(choices, 40);
}

}  // namespace
