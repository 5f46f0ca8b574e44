// The structure diagrams on the real engine: the SDH tree of 14 boxes and
// 15 lines and the SONET tree of 10 and 9 at their places, a touch that
// commits a container and the one refresh that follows it, the touches that
// write nothing, the coupled diagram writing both directions or neither,
// VC-11 in a TU-12 shown by its labels alone, and the two grids beside it.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CStructureBoxSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiParameterBox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;
using Page = CStructureDiagramPage;
enum { STMN, AU4B, AU3B, VC416, VC44, VC4B, TUG3, TU3, VC3B, TUG2, TU12, VC12B, TU11, VC11B };
constexpr int N = CGuiParameterBox::NOT_ALLOWED, A = CGuiParameterBox::ALLOWED, C = CGuiParameterBox::CURRENT;

// Counts the votes its objects' changes bring: one per trial or write of a
// value other than the one held.
class CCountVotes : public CRule {
public:
    explicit CCountVotes(std::vector<CParameter*> watched) : CRule("counted"), m_watched(std::move(watched))
    {
        for (CParameter* p : m_watched)
            p->Register(this);
    }
    ~CCountVotes() override
    {
        for (CParameter* p : m_watched)
            p->Unregister(this);
    }
    bool Vote(uint8_t) override
    {
        ++votes;
        return true;
    }
    int votes = 0;

private:
    std::vector<CParameter*> m_watched;
};

// Refuses the AU-3 type on one object.
class CRefuseAu3 : public CRule {
public:
    explicit CRefuseAu3(CEnumParameter* p) : CRule("No AU-3 here"), m_p(p) { p->Register(this); }
    ~CRefuseAu3() override { m_p->Unregister(this); }
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) != AU3; }

private:
    CEnumParameter* m_p;
};

class StructureDiagram : public signaltest::SignalFrame {
protected:
    void Sdh()
    {
        ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, SDH)}))
            << m_engine->Refusal();
    }
    static std::vector<std::string> Titles(Page* page)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < Page::BOXES; ++i)
            titles.emplace_back(page->getBox(i) ? page->getBox(i)->getTitle() : "-");
        return titles;
    }
    static std::vector<int> States(Page* page)
    {
        std::vector<int> states;
        for (int i = 0; i < Page::BOXES; ++i)
            states.push_back(page->getBox(i) ? page->getBox(i)->getState() : -1);
        return states;
    }
    // Each line as "from>to" by box titles.
    static std::vector<std::string> Lines(Page* page)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Page::LINES; ++i) {
            CGuiParameterBoxConnector* l = page->getLine(i);
            lines.emplace_back(l ? std::string(l->getFirst()->getTitle()) + ">" + l->getSecond()->getTitle() : "-");
        }
        return lines;
    }
    void Touch(Page* page, int box)
    {
        page->getBox(box)->onLeftButtonDown(0, 10, 10);
        Pump();
    }
    void Refresh(Page* page)
    {
        page->onCommand(0, UICODE_CHANGED, nullptr);
        Pump();
    }
    // The paints of each box while a refresh is dispatched.
    std::vector<int> BoxPaintsOfARefresh(Page* page)
    {
        Pump();
        kit_test_trace_start();
        Refresh(page);
        KIT_TRACE_ENTRY entry;
        std::map<HWND, int> paints;
        for (int i = 0; kit_test_trace_get(i, &entry); ++i)
            if (entry.message == MSG_PAINT)
                ++paints[entry.hwnd];
        kit_test_trace_stop();
        std::vector<int> perBox;
        for (int i = 0; i < Page::BOXES; ++i)
            perBox.push_back(page->getBox(i) ? paints[page->getBox(i)->getHwnd()] : -1);
        return perBox;
    }
};

TEST_F(StructureDiagram, TheSdhTreeHasFourteenBoxesAndFifteenLinesAtTheirPlaces)
{
    Sdh();
    auto* page = dynamic_cast<Page*>(Open(41545));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ("Structure [Rx]", page->getPageTitle());
    EXPECT_EQ((std::vector<std::string>{"STMn", "AU-4-x", "AU-3", "VC4-16C", "VC4-4C", "VC4", "TUG-3", "TU-3", "VC3",
                                        "TUG-2", "TU-12", "VC12", "TU-11", "VC11"}),
              Titles(page));
    EXPECT_EQ((std::vector<std::string>{"STMn>AU-4-x", "STMn>AU-3", "AU-4-x>VC4-16C", "AU-4-x>VC4-4C", "AU-4-x>VC4",
                                        "AU-4-x>TUG-3", "TUG-3>TU-3", "TU-3>VC3", "AU-3>VC3", "TUG-3>TUG-2",
                                        "AU-3>TUG-2", "TUG-2>TU-12", "TU-12>VC12", "TUG-2>TU-11", "TU-11>VC11"}),
              Lines(page));
    struct SPlace {
        int box, x, y;
    } const places[] = {{STMN, 70, 170},   {AU4B, 155, 130}, {AU3B, 155, 210}, {VC416, 410, 50}, {VC4B, 410, 130},
                        {TUG3, 240, 170},  {TU3, 325, 170},  {VC3B, 410, 210}, {TUG2, 240, 250}, {TU12, 325, 250},
                        {VC12B, 410, 250}, {TU11, 325, 290}, {VC11B, 410, 290}};
    for (const SPlace& p : places) {
        SCOPED_TRACE(page->getBox(p.box)->getTitle());
        RECT rc{0, 0, 0, 0};
        page->getBox(p.box)->getWindowRect(&rc);
        EXPECT_EQ(p.x, rc.left);
        EXPECT_EQ(p.y, rc.top);
        EXPECT_EQ(75, rc.right - rc.left);
        EXPECT_EQ(30, rc.bottom - rc.top);
        EXPECT_EQ(Page::FIRST_BOX_ID + p.box, page->getBox(p.box)->getID());
    }
    // The lines meet the edge midpoints: AU-4-x bottom (192, 160) to TUG-3 left (240, 185).
    const POINT from = CGuiParameterBoxConnector::edgePoint(page->getBox(AU4B), BOX_BOTTOM);
    const POINT to = CGuiParameterBoxConnector::edgePoint(page->getBox(TUG3), BOX_LEFT);
    EXPECT_EQ(192, from.x);
    EXPECT_EQ(160, from.y);
    EXPECT_EQ(240, to.x);
    EXPECT_EQ(185, to.y);
    char nav[64] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Setup>Structure", nav);
    EXPECT_EQ(1, page->isWithToolBox());
}

TEST_F(StructureDiagram, TheSonetTreeHasTenBoxesAndNineLines)
{
    Sdh();
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    auto* page = dynamic_cast<Page*>(Open(41544));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ("Structure [Tx]", page->getPageTitle());
    EXPECT_EQ((std::vector<std::string>{"STSn", "-", "-", "STS48c", "STS12c", "STS3c", "-", "-", "STS1", "VT-GRP",
                                        "VT-2", "VT-2", "VT-1.5", "VT1.5"}),
              Titles(page));
    EXPECT_EQ(
        (std::vector<std::string>{"-", "-", "STSn>STS48c", "STSn>STS12c", "STSn>STS3c", "-", "-", "-", "STSn>STS1", "-",
                                  "STSn>VT-GRP", "VT-GRP>VT-2", "VT-2>VT-2", "VT-GRP>VT-1.5", "VT-1.5>VT1.5"}),
        Lines(page));
    // The naming stays as built.
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(false, 0); })) << m_engine->Refusal();
    Refresh(page);
    EXPECT_STREQ("STSn", page->getBox(STMN)->getTitle());
    EXPECT_EQ(nullptr, page->getBox(AU4B));
}

TEST_F(StructureDiagram, TouchingAnAllowedContainerCommitsItAndOneRefreshFollows)
{
    Sdh();
    ASSERT_TRUE(Write([] {
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC12, 0);
    })) << m_engine->Refusal();
    auto* page = dynamic_cast<Page*>(Open(41545));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(C, page->getBox(VC12B)->getState());
    EXPECT_EQ(C, page->getBox(TUG3)->getState());
    EXPECT_EQ(A, page->getBox(VC4B)->getState());
    const int32_t txVc = ppParamTxSdhVcType[0]->Read(0);
    Refresh(page);
    EXPECT_EQ(0, page->getLinesRedrawn()) << "nothing changed: no line drawn again";

    Touch(page, VC4B);
    EXPECT_EQ(VC4, ppParamRxSdhVcType[0]->Read(0));
    EXPECT_EQ(A, page->getBox(VC4B)->getState()) << "until the refresh";
    Refresh(page);
    const std::vector<int> states = States(page);
    EXPECT_EQ(C, states[VC4B]);
    EXPECT_EQ(A, states[VC12B]);
    EXPECT_EQ(C, states[AU4B]);
    EXPECT_EQ(C, states[STMN]);
    EXPECT_EQ(N, states[TUG3]) << "no low-order path in a VC-4";
    EXPECT_EQ(N, states[TU12]);
    for (int i = 0; i < Page::LINES; ++i) {
        SCOPED_TRACE(i);
        CGuiParameterBoxConnector* l = page->getLine(i);
        EXPECT_EQ(std::min(l->getFirst()->getState(), l->getSecond()->getState()), l->getState());
    }
    EXPECT_EQ(C, page->getLine(4)->getState()) << "AU-4-x to VC4: the path of the mapping";
    EXPECT_GT(page->getLinesRedrawn(), 0);
    EXPECT_LT(page->getLinesRedrawn(), Page::LINES) << "only the lines whose colour changed";
    // The grids follow in the same refresh: the TU-12 channel has gone.
    bool tu12Shown = false;
    for (int i = 0; i < Page::CHANNELS; ++i)
        if (page->getChannel(i) && std::string(page->getChannel(i)->getTitle()) == "TU-12")
            tu12Shown = page->getChannelGrid()->isCreated(i);
    EXPECT_FALSE(tu12Shown);
    EXPECT_EQ(txVc, ppParamTxSdhVcType[0]->Read(0)) << "the receiver's diagram writes the receiver only";
}

TEST_F(StructureDiagram, TheCurrentARefusedAndALabelBoxWriteNothing)
{
    Sdh();
    auto* page = dynamic_cast<Page*>(Open(41545));
    ASSERT_NE(page, nullptr);
    const int32_t vc = ppParamRxSdhVcType[0]->Read(0);
    const int32_t au = ppParamRxSdhAuType[0]->Read(0);
    int current = -1, refused = -1;
    for (int i = 0; i < Page::BOXES; ++i) {
        auto* box = dynamic_cast<CGuiEnumParameterBox*>(page->getBox(i));
        if (!box)
            continue;
        if (box->getState() == C && current < 0)
            current = i;
        if (box->getState() == N && refused < 0)
            refused = i;
    }
    ASSERT_GE(current, 0);
    Touch(page, current);
    if (refused >= 0)
        Touch(page, refused);
    Touch(page, STMN);
    Touch(page, TUG2);
    EXPECT_EQ(vc, ppParamRxSdhVcType[0]->Read(0));
    EXPECT_EQ(au, ppParamRxSdhAuType[0]->Read(0));
    EXPECT_TRUE(ppParamRxSdhContains[0]->Read(0));
}

// The engine's rules refuse VC-11 in a TU-12 on every AU; the test's own
// objects in the second port's slots show it.
TEST_F(StructureDiagram, VcElevenInATuTwelveLightsOnlyTheLabels)
{
    signaltest::CSlotObjects objects;
    objects.Bool(ppParamSonetMode, false);
    objects.Enum(ppParamRxSdhAuType, 2, AU4);
    objects.Enum(ppParamRxSdhVcType, 7, TU12_VC11);
    objects.Bool(ppParamRxSdhContains, true);
    objects.Bool(ppParamRxSdhTu3Lp, true);
    objects.Bool(ppParamRxSdhTu3, false);
    objects.Bool(ppParamRxSdhContainsLom, true);
    objects.Bool(ppParamRxSdhTu12, true);
    objects.Bool(ppParamRxSdhTu11, false);
    CStructureBoxSetup page(signaltest::kPort, true);
    EXPECT_EQ((std::vector<int>{C, C, A, A, A, A, C, N, A, C, C, A, N, A}), States(&page))
        << "no container current; the labels show the path";
}

// The test's own objects in the second port's slots, without the engine's
// rules: a vote counted on the AU and VC types is one trial of a value other
// than the held one.
TEST_F(StructureDiagram, ARefreshTriesEachChoiceOnceAndRepaintsOnlyWhatChanged)
{
    signaltest::CSlotObjects objects;
    objects.Bool(ppParamSonetMode, false);
    CEnumParameter* au = objects.Enum(ppParamRxSdhAuType, 2, AU4);
    CEnumParameter* vc = objects.Enum(ppParamRxSdhVcType, 7, VC4);
    objects.Bool(ppParamRxSdhContains, true);
    for (CBoolParameter** path :
         {ppParamRxSdhTu3Lp, ppParamRxSdhTu3, ppParamRxSdhContainsLom, ppParamRxSdhTu12, ppParamRxSdhTu11})
        objects.Bool(path, false);
    CCountVotes trials({au, vc});
    CStructureBoxSetup page(signaltest::kPort, true);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 460, 41545, m_frame, WS_VISIBLE, 0));
    Pump();
    // A pixel of the line from AU-4-x (right edge at x 230) to VC4 (left edge at 410), both at y 145.
    auto lineColour = [&page] {
        CDC dc(&page, 0);
        return GetPixel(dc.getClientDC(), 320, 145);
    };
    EXPECT_EQ(PIXEL_yellow, lineColour()) << "the path of the mapping";
    // Eight choice boxes, two of them holding their value: six trials that vote.
    constexpr int kTrialsThatVote = 6;
    trials.votes = 0;
    EXPECT_EQ(std::vector<int>(Page::BOXES, 0), BoxPaintsOfARefresh(&page)) << "nothing changed: nothing repainted";
    EXPECT_EQ(kTrialsThatVote, trials.votes) << "one trial per choice box";
    EXPECT_EQ(0, page.getLinesRedrawn());

    vc->Write(VC12, 0);
    vc->Commit(0);
    trials.votes = 0;
    std::vector<int> repainted(Page::BOXES, 0);
    repainted[VC4B] = repainted[VC12B] = 1;
    EXPECT_EQ(repainted, BoxPaintsOfARefresh(&page)) << "only the boxes whose state changed";
    EXPECT_EQ(kTrialsThatVote, trials.votes);
    EXPECT_EQ(C, page.getBox(VC12B)->getState());
    EXPECT_EQ(A, page.getBox(VC4B)->getState());
    // AU-4-x to VC4 goes from current to allowed; TU-12 to VC12 stays dark.
    EXPECT_EQ(1, page.getLinesRedrawn()) << "only the line whose colour changed";
    EXPECT_EQ(PIXEL_lightgray, lineColour()) << "drawn again in its new colour";
    page.destroyWindow(0);
    Pump();
}

TEST_F(StructureDiagram, TheCoupledDiagramWritesBothDirectionsOrNeither)
{
    Sdh();
    ASSERT_TRUE(Write([] {
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
    })) << m_engine->Refusal();
    auto* rxPage = dynamic_cast<Page*>(Open(41545));
    ASSERT_NE(rxPage, nullptr);
    ASSERT_EQ(A, rxPage->getBox(AU3B)->getState()) << m_engine->Refusal();
    Touch(rxPage, AU3B);
    EXPECT_EQ(AU3, ppParamRxSdhAuType[0]->Read(0));
    EXPECT_EQ(AU4, ppParamTxSdhAuType[0]->Read(0)) << "the receiver's diagram writes the receiver only";
    m_frame->closeTopMainPages(0, 0, 1);
    Pump();

    auto* page = dynamic_cast<Page*>(Open(41546));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ("Structure", page->getPageTitle());
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualEnumParameterBox*>(page->getBox(AU4B)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualUint8Parameter*>(page->getChannel(1)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualBoolParameter*>(page->getBulk(0)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualEnumParameter*>(page->getBulk(1)));
    EXPECT_EQ(C, page->getBox(AU3B)->getState()) << "the state follows the receiver";
    Touch(page, AU4B);
    EXPECT_EQ(AU4, ppParamRxSdhAuType[0]->Read(0));
    EXPECT_EQ(AU4, ppParamTxSdhAuType[0]->Read(0));
    Touch(page, AU3B);
    EXPECT_EQ(AU4, ppParamRxSdhAuType[0]->Read(0)) << "still current until the refresh: ignored";
    Refresh(page);
    ASSERT_EQ(A, page->getBox(AU3B)->getState());
    {
        // The transmitter refuses AU-3 after the box was found allowed.
        CRefuseAu3 txRefuses(ppParamTxSdhAuType[0]);
        Touch(page, AU3B);
        EXPECT_EQ(AU4, ppParamRxSdhAuType[0]->Read(0)) << "the pair is refused: neither changes";
        EXPECT_EQ(AU4, ppParamTxSdhAuType[0]->Read(0));
        EXPECT_EQ(A, page->getBox(AU3B)->getState());
    }
    Touch(page, AU3B);
    Refresh(page);
    EXPECT_EQ(AU3, ppParamRxSdhAuType[0]->Read(0));
    EXPECT_EQ(AU3, ppParamTxSdhAuType[0]->Read(0));
    EXPECT_EQ(C, page->getBox(AU3B)->getState());
}

TEST_F(StructureDiagram, TheGridsHoldTheChannelsBulkAndTributary)
{
    Sdh();
    CStructureBoxSetup rx(0, true), tx(0, false);
    const std::vector<std::string> channels = {
        "Channel Selection", "STM-N", "VC4-4C", "STM-N", "STM-N", "AU-3", "TUG-3", "TUG-2", "TU-12", "TU-11"};
    for (int i = 0; i < Page::CHANNELS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, rx.getChannel(i));
        EXPECT_EQ(channels[static_cast<size_t>(i)], rx.getChannel(i)->getTitle());
        EXPECT_EQ(24, rx.getChannel(i)->getHeight());
    }
    EXPECT_EQ(ppParamRxTu12Chan[0], dynamic_cast<CGuiParameter*>(rx.getChannel(8))->getParameter());
    EXPECT_EQ(ppParamRxSdhBulk[0], dynamic_cast<CGuiParameter*>(rx.getBulk(0))->getParameter());
    EXPECT_EQ(ppParamTxSdhBulk[0], dynamic_cast<CGuiParameter*>(tx.getBulk(0))->getParameter());
    EXPECT_EQ(ppParamTxPdhHiRate[0], dynamic_cast<CGuiParameter*>(tx.getBulk(1))->getParameter());
    EXPECT_STREQ("Tributary", tx.getBulk(1)->getTitle());
}

}  // namespace
