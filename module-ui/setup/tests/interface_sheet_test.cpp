// The interface sheets on the real engine: the rows each line type shows
// (receive and transmit), the transmitter's clock rows by clock source,
// the clock offsets' limits, the external clock's 1.5M termination names,
// the summaries of the boxes, and the coupled rows.
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "module-ui/setup/CInterfaceBox.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiParameter.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

using namespace blocktest::values;
// These are written to the clock source objects of the 2M, 34M and 140M transmitters alike. The
// values skip from 1 to 3, so they can't be replaced by a running count.
enum { SRC_INT = 0, SRC_EXT = 1, SRC_OFF = 3 };
enum { EXT_1M5HZ = 0, EXT_2MHZ = 1, EXT_1M5BIT = 2, EXT_2MBIT = 3 };

// The rate is read according to the line type: a PDH line writes it to the PDH rate object, an SDH
// line to the SDH one.
struct SLine {
    int line, rate, port;
};
// The STM1 in kOtn fills the field and is never written, because Line() has no rate branch for
// OTN.
const SLine k2M{PDH, HI_2M, EL}, k8M{PDH, HI_8M, EL}, k34M{PDH, HI_34M, EL}, k140M{PDH, HI_140M, EL},
    k45M{PDH, HI_45M, EL}, k1M5{PDH, HI_1M5, EL}, kStm0{SDH, STM0, EL}, kOptical{SDH, STM1, OPT}, kOtn{OTN, STM1, OPT};

// The three CRuleLifted members are held for the whole of a test. They are looked up by parameter
// and refusal text, so a changed text in the engine makes found() fail in SetUp instead of
// surfacing later as a refused write.
class InterfaceSheet : public signaltest::SignalFrame {
protected:
    // The base frame is set up first, since the rules are looked up on the engine's parameter
    // objects.
    void SetUp() override
    {
        signaltest::SignalFrame::SetUp();
        m_e4Rx.reset(new signaltest::CRuleLifted(ppParamRx140mLine[0], "E4 line is not support"));
        m_e4Tx.reset(new signaltest::CRuleLifted(ppParamTx140mLine[0], "E4 line is not support"));
        m_external.reset(new signaltest::CRuleLifted(ppParamTxClkSrcExt[0], "External clock is not support"));
        ASSERT_TRUE(m_e4Rx->found() && m_e4Tx->found() && m_external->found());
    }
    // The rules are released before the base frame goes down, the reverse of SetUp. Left to the
    // unique_ptr destructors, they would outlive the base's TearDown.
    void TearDown() override
    {
        m_e4Rx.reset();
        m_e4Tx.reset();
        m_external.reset();
        signaltest::SignalFrame::TearDown();
    }
    std::unique_ptr<signaltest::CRuleLifted> m_e4Rx, m_e4Tx, m_external;

    // Puts receiver and transmitter on the same line type, port and rate. The result is that of
    // Write, so callers assert on it and print the engine's refusal.
    bool Line(const SLine& l)
    {
        // Both directions are changed within one Write, so a single result covers the whole
        // combination.
        return Write([&] {
            for (auto* line : {ppParamRxLine[0], ppParamTxLine[0]})
                line->Write(l.line, 0);
            ppParamRxPortType[0]->Write(l.port, 0);
            ppParamTxPortType[0]->Write(l.port, 0);
            if (l.line == PDH) {
                ppParamRxPdhHiRate[0]->Write(l.rate, 0);
                ppParamTxPdhHiRate[0]->Write(l.rate, 0);
            } else if (l.line == SDH) {
                ppParamRxSdhRate[0]->Write(l.rate, 0);
                ppParamTxSdhRate[0]->Write(l.rate, 0);
            }
        });
    }
    // Opens the page afresh, lists the rows whose grid entry is created and closes the page again.
    // A page that is not a CInterfaceSheet gives an empty list, which fails in every comparison
    // here because all expected lists begin with row 0.
    std::vector<int> Shown(int pageId)
    {
        auto* sheet = dynamic_cast<CInterfaceSheet*>(Open(pageId));
        std::vector<int> rows;
        for (int i = 0; sheet && i < sheet->getRowCount(); ++i)
            if (sheet->getGrid()->isCreated(i))
                rows.push_back(i);
        // The rows are gathered before this point, and the sheet pointer is not used after it.
        // Closing also lets the next call open a sheet for the new state.
        m_frame->closeTopMainPages(0, 0, 1);
        Pump();
        return rows;
    }
};

// The cases share one engine, so each line is reached from the one before it and not from a fresh
// start.
TEST_F(InterfaceSheet, RowsByLineType)
{
    // The numbers are row indexes, not counts: the 45M transmitter shows rows 46 to 48 beside the
    // common rows 0 and 1. Inserting a row in a sheet shifts the indexes after it, and these lists
    // with them.
    const struct {
        const char* name;
        SLine line;
        std::vector<int> rx, tx;
    } cases[] = {
        {"2M", k2M, {0, 1, 3, 4, 5, 17}, {0, 1, 22, 23, 59}},
        {"8M", k8M, {0, 1, 6, 7}, {0, 1, 28, 29}},
        {"34M", k34M, {0, 1, 8, 9}, {0, 1, 34, 35}},
        {"140M", k140M, {0, 1, 10, 11}, {0, 1, 40, 41}},
        {"45M", k45M, {0, 1, 12, 13}, {0, 1, 46, 47, 48}},
        {"1.5M", k1M5, {0, 1, 14, 15, 16}, {0, 1, 53, 54}},
        {"STM-0 electrical", kStm0, {0, 1, 2}, {0, 1, 11, 12}},
        {"optical", kOptical, {0, 1}, {0, 1, 12}},
        {"OTN", kOtn, {0, 1}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        EXPECT_EQ(c.rx, Shown(41512));
        EXPECT_EQ(c.tx, Shown(41511));
    }
}

// Against the internal clock, the offset source adds row 24, an external 2MHz clock adds 25 and
// 26, and an external 2Mbit/s signal adds 27 as well.
TEST_F(InterfaceSheet, ClockRowsByClockSource)
{
    ASSERT_TRUE(Line(k2M)) << m_engine->Refusal();
    const struct {
        const char* name;
        int source;
        std::vector<int> tx;
    } cases[] = {
        {"internal", SRC_INT, {0, 1, 22, 23, 59}},
        {"offset", SRC_OFF, {0, 1, 22, 23, 24, 59}},
        {"external 2MHz", SRC_EXT, {0, 1, 22, 23, 25, 26, 59}},
        {"external 2Mbit/s: a data reference", SRC_EXT, {0, 1, 22, 23, 25, 26, 27, 59}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Write([&] {
            ppParamTx2MClkSrc[0]->Write(c.source, 0);
            // The length of the expected list picks the external signal: 8 rows mean EXT_2MBIT,
            // the 7 of the other external case EXT_2MHZ. Adding a row to these lists changes what
            // is written here, so the 8 has to move along.
            if (c.source == SRC_EXT)
                ppParamTx2MClkExt[0]->Write(c.tx.size() == 8 ? EXT_2MBIT : EXT_2MHZ, 0);
        })) << m_engine->Refusal();
        EXPECT_EQ(c.tx, Shown(41511));
    }
}

TEST_F(InterfaceSheet, ClockOffsetsKeepTheirLimits)
{
    // The beyond values lie 0.01 over the limit, a step a float still resolves at 25000.
    const struct {
        const char* name;
        SLine line;
        CEnumParameter* source;
        CFloatParameter* offset;
        int slot;
        float limit, beyond;
    } cases[] = {
        {"2M", k2M, ppParamTx2MClkSrc[0], ppParamTx2MClkOff[0], 24, 25000.0f, 25000.01f},
        {"34M", k34M, ppParamTx34MClkSrc[0], ppParamTx34MClkOff[0], 36, 50.0f, 50.01f},
        {"140M", k140M, ppParamTx140MClkSrc[0], ppParamTx140MClkOff[0], 42, 50.0f, 50.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        // The source must be on offset before the page is opened, otherwise the offset row
        // asserted below would not be created.
        ASSERT_TRUE(Write([&] { c.source->Write(SRC_OFF, 0); })) << m_engine->Refusal();
        auto* sheet = dynamic_cast<CInterfaceTxSetup*>(Open(41511));
        ASSERT_NE(sheet, nullptr);
        auto* w = dynamic_cast<CGuiFloatParameter*>(sheet->getRow(c.slot));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(sheet->getGrid()->isCreated(c.slot));
        EXPECT_EQ(c.offset, w->getParameter());
        EXPECT_STREQ("Clock Offset", w->getTitle());
        EXPECT_FLOAT_EQ(-c.limit, w->getMinimum());
        EXPECT_FLOAT_EQ(c.limit, w->getMaximum());
        // The order matters. The upper limit is written and read back, then the lower one, then
        // both values beyond are refused. For 2M the object must therefore still hold -25000 at
        // the end, which shows that a refused value leaves the last accepted one in place.
        EXPECT_TRUE(w->setValue(c.limit));
        EXPECT_FLOAT_EQ(c.limit, c.offset->Read(0));
        EXPECT_TRUE(w->setValue(-c.limit));
        EXPECT_FALSE(w->setValue(c.beyond));
        EXPECT_FALSE(w->setValue(-c.beyond));
        EXPECT_FLOAT_EQ(-c.limit, c.offset->Read(0));
        m_engine->Messages();
        m_frame->closeTopMainPages(0, 0, 1);
        Pump();
    }
}

TEST_F(InterfaceSheet, ExternalClockTerminationsAreNamedAsTheReceiver)
{
    // The sheet is built directly on port 0 without opening a page, so the rows can be examined
    // whatever line the engine is on.
    CInterfaceTxSetup tx(0);
    for (int slot : {9, 19}) {
        SCOPED_TRACE(slot);
        auto* w = dynamic_cast<CGuiEnumParameter*>(tx.getRow(slot));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ("Termination", w->getTitle());
        // Three enumerators need three names, and the checks below pin the first and last of the
        // list.
        EXPECT_EQ(3, static_cast<CEnumParameter*>(w->getParameter())->getNumberOfEnums());
    }
    EXPECT_EQ(std::string("Terminated"), interfacesetup::kE1Term[0]);
    EXPECT_EQ(std::string("Bridge"), interfacesetup::kE1Term[2]);
    // Rows 9 and 19 carry the same title, so the bound object is what tells the OTN row from the
    // SDH one.
    EXPECT_EQ(ppParamOtnExtClk1M5LineLevel[0], dynamic_cast<CGuiParameter*>(tx.getRow(9))->getParameter());
    EXPECT_EQ(ppParamSdhExtClk1M5LineLevel[0], dynamic_cast<CGuiParameter*>(tx.getRow(19))->getParameter());
}

TEST_F(InterfaceSheet, EveryBuiltRowIsMadeAndTitled)
{
    CInterfaceRxSetup rx(0);
    CInterfaceTxSetup tx(0);
    CInterfaceCoupledSetup coupled(0);
    // The counts are checked first because the loops below use them as literal bounds. A new row
    // changes both places.
    EXPECT_EQ(18, rx.getRowCount());
    EXPECT_EQ(60, tx.getRowCount());
    EXPECT_EQ(69, coupled.getRowCount());
    for (int i = 0; i < 18; ++i)
        EXPECT_NE(nullptr, rx.getRow(i)) << i;
    // The DS1 transmitter is built: no row waits for its block.
    for (int i = 0; i < 60; ++i)
        EXPECT_NE(nullptr, tx.getRow(i)) << i;
    for (int i = 0; i < 69; ++i)
        EXPECT_NE(nullptr, coupled.getRow(i)) << i;
    EXPECT_STREQ("Line Level", tx.getRow(11)->getTitle());
    // The coupled sheet has its own indexes and may reword a title: transmitter row 11, "Line
    // Level", corresponds to coupled row 12, "Tx Line Level".
    EXPECT_STREQ("Tx Line Level", coupled.getRow(12)->getTitle());
    EXPECT_STREQ("Aux Line Code", tx.getRow(16)->getTitle());
    EXPECT_STREQ("Aux Line Code", coupled.getRow(22)->getTitle());
    EXPECT_EQ(ppParamTxSdhAuxLineCode[0], dynamic_cast<CGuiParameter*>(coupled.getRow(22))->getParameter());
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualEnumParameter*>(coupled.getRow(1)));
    char nav[64] = "";
    coupled.getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home>Setup>Interface", nav);
}

// The enumerated widget reads its names by value: an object with more
// values than its row's names would be read past the list's end.
TEST_F(InterfaceSheet, AnObjectWithMoreValuesThanNamesGetsNoRow)
{
    // Declared before the sheet so that it is destroyed after it: the rows are bound to these
    // objects.
    signaltest::CSlotObjects slots;
    slots.Enum(ppParamRxPortType, 3, 0);
    slots.Enum(ppParamRx2MTerm, 3, 0);
    CInterfaceRxSetup rx(signaltest::kPort);
    // A row that is not made leaves a null in its slot and the other rows keep their indexes, so
    // users of getRow must expect null.
    EXPECT_EQ(nullptr, rx.getRow(1)) << "three test ports, two names";
    EXPECT_NE(nullptr, rx.getRow(3)) << "three terminations, three names";
    EXPECT_NE(nullptr, rx.getRow(0));
}

TEST_F(InterfaceSheet, BoxesSummariseThePortOfTheEngine)
{
    char text[CInterfaceRxBox::SUMMARY_SIZE];
    ASSERT_TRUE(Line(k2M)) << m_engine->Refusal();
    CInterfaceRxBox::getSummaryString(text, 0, sizeof text);
    EXPECT_STREQ("Electrical,BNC", text);
    // The connector part of the summary follows the balanced flag, while an optical port, below,
    // has no such part.
    ASSERT_TRUE(Write([] { ppParamRxPdhBalanced[0]->Write(true, 0); })) << m_engine->Refusal();
    CInterfaceRxBox::getSummaryString(text, 0, sizeof text);
    EXPECT_STREQ("Electrical,Balanced", text);
    ASSERT_TRUE(Line(kOptical)) << m_engine->Refusal();
    CInterfaceTxBox::getSummaryString(text, 0, sizeof text);
    EXPECT_STREQ("Optical", text);
}

}  // namespace
