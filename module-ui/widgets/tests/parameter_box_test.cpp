// The diagram's boxes and connectors on a manager without USB area: the
// state of a choice box by its value, validity and the rules; a touch that
// commits, and touches that write nothing; a pair written together or not
// at all; label boxes that never write; the state colours of boxes and
// connectors read back from the screen.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/Rule.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiParameterBox.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace widgetstest;

namespace {

// Refuses one value of a parameter.
class CRefuseValue : public CRule {
public:
    CRefuseValue(CEnumParameter* p, int32_t value) : CRule("Value refused"), m_p(p), m_nValue(value)
    {
        // Registered with the parameter for the rule's whole life, so the parameter has to outlive
        // the rule.
        p->Register(this);
    }
    ~CRefuseValue() override { m_p->Unregister(this); }
    // The vote looks at the trial value from ReadNew, not at the committed one from Read. With a
    // refused value of 3, a trial of 2 passes and a trial of 3 fails.
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) != m_nValue; }

private:
    CEnumParameter* m_p;
    int32_t m_nValue;
};

// Refuses the pair when the two halves end up different.
class CRefuseMismatch : public CRule {
public:
    CRefuseMismatch(CEnumParameter* a, CEnumParameter* b) : CRule("Pair differs"), m_a(a), m_b(b)
    {
        // Registering with both halves brings the rule into a write of either one, so a change of
        // a single half is judged too.
        a->Register(this);
        b->Register(this);
    }
    ~CRefuseMismatch() override
    {
        m_a->Unregister(this);
        m_b->Unregister(this);
    }
    // With both halves at 4, writing 2 to the first alone compares 2 with 4 and is refused;
    // writing 2 to both compares 2 with 2 and passes.
    bool Vote(uint8_t group) override { return m_a->ReadNew(group) == m_b->ReadNew(group); }

private:
    CEnumParameter *m_a, *m_b;
};

// Counts executions: a touch that writes nothing executes nothing.
class CCount : public CExecutable {
public:
    explicit CCount(CParameter* p) : m_p(p) { p->Register(this); }
    ~CCount() override { m_p->Unregister(this); }
    bool Execute() override
    {
        ++runs;
        return true;
    }
    int runs = 0;

private:
    CParameter* m_p;
};

class ParameterBoxTest : public PageFixture {
protected:
    ParameterBoxTest() : PageFixture("diagram", 41545) {}
    void Show(CGuiParameterBox* box, int x, int y, int id)
    {
        // A failed ASSERT returns from this helper only; the calling test still goes on.
        ASSERT_EQ(1, box->createWindow(x, y, 75, 30, id, m_page, WS_VISIBLE, 0));
        pump();
        // Throws away whatever creating the window posted, so that a later taken() holds only what
        // the test itself caused.
        taken();
    }

    CErrorLogger m_logger;
    // Members are destroyed in reverse order, so the rule and the counter below unregister while
    // their parameter still exists, and the parameters go before their manager and logger. Keep
    // this order when adding members.
    CParamManager m_manager{nullptr, &m_logger};
    CBoolParameter m_valid{&m_manager, "VALID", nullptr, true};
    CBoolParameter m_on{&m_manager, "ON", nullptr, true};
    // Starts at 4 and is valid only while m_valid is true. The tests count on that 4 as the
    // current value.
    CEnumParameter m_vc{&m_manager, 7, "VC", &m_valid, nullptr, 4};
    CEnumParameter m_txVc{&m_manager, 7, "TXVC", nullptr, nullptr, 4};
    CBoolParameter m_tu12{&m_manager, "TU12", &m_valid, false};
    CRefuseValue m_noVc3{&m_vc, 3};
    CCount m_runs{&m_vc};
};

TEST_F(ParameterBoxTest, StateFollowsValueValidityAndTheRules)
{
    struct SCase {
        const char* what;
        int value;
        bool valid;
        bool condition;
        int state;
    } const cases[] = {
        {"the current value", 4, true, true, CGuiParameterBox::CURRENT},
        {"another value the rules take", 2, true, true, CGuiParameterBox::ALLOWED},
        {"a value the rules refuse", 3, true, true, CGuiParameterBox::NOT_ALLOWED},
        {"the parameter not valid", 4, false, true, CGuiParameterBox::NOT_ALLOWED},
        {"the condition false", 4, true, false, CGuiParameterBox::NOT_ALLOWED},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are set for every row because the parameters keep their values between
        // rows: the fourth row leaves m_valid false, and the fifth needs it true again.
        ASSERT_TRUE(Commit(&m_valid, c.valid));
        ASSERT_TRUE(Commit(&m_on, c.condition));
        // The box gets no window here, so its state has to come from the parameter and the rules
        // alone, first in the constructor and then in updateData().
        CGuiEnumParameterBox box(&m_vc, "VC", c.value, &m_on);
        EXPECT_EQ(c.state, box.getState()) << "at construction";
        box.updateData();
        EXPECT_EQ(c.state, box.getState()) << "after a refresh";
    }
    // The counter is registered with m_vc alone, so the commits to m_valid and m_on above do not
    // add to it.
    EXPECT_EQ(0, m_runs.runs) << "trials never execute";
    EXPECT_EQ(4, m_vc.Read(0));
}

TEST_F(ParameterBoxTest, TouchesCommitOnlyAnAllowedBox)
{
    CGuiEnumParameterBox current(&m_vc, "VC4", 4, nullptr);
    CGuiEnumParameterBox refused(&m_vc, "VC3", 3, nullptr);
    CGuiEnumParameterBox allowed(&m_vc, "VC12", 2, nullptr);
    Show(&current, 10, 10, 106);
    Show(&refused, 10, 50, 109);
    Show(&allowed, 10, 90, 112);

    current.onLeftButtonDown(0, 5, 5);
    refused.onLeftButtonDown(0, 5, 5);
    pump();
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(0, m_runs.runs) << "the current and a refused box write nothing";

    // The write is complete when the handler returns: value and counter are checked before the
    // pump, and only the notice waits in the queue.
    allowed.onLeftButtonDown(0, 5, 5);
    EXPECT_EQ(2, m_vc.Read(0));
    EXPECT_EQ(1, m_runs.runs);
    pump();
    // The notice carries the window id, 112, and the code 0x2001.
    EXPECT_EQ((std::vector<SCommand>{{112, 0x2001}}), taken());
    // The box keeps its state until the refresh the notice brings.
    EXPECT_EQ(CGuiParameterBox::ALLOWED, allowed.getState());
    for (CGuiParameterBox* b : {static_cast<CGuiParameterBox*>(&current), static_cast<CGuiParameterBox*>(&refused),
                                static_cast<CGuiParameterBox*>(&allowed)})
        b->updateData();
    // With m_vc now at 2, the box for 4 turns from CURRENT to ALLOWED and the box for 2 becomes
    // CURRENT, while 3 is still refused by m_noVc3.
    EXPECT_EQ(CGuiParameterBox::ALLOWED, current.getState());
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, refused.getState());
    EXPECT_EQ(CGuiParameterBox::CURRENT, allowed.getState());

    EXPECT_FALSE(allowed.setValue()) << "already held";
    // Called directly, without a touch, so the write meets the rule itself. The value stays 2, the
    // counter stays 1 and no notice follows.
    refused.setValue();
    EXPECT_EQ(2, m_vc.Read(0)) << "a refused value is recovered";
    EXPECT_EQ(1, m_runs.runs);
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(ParameterBoxTest, APairIsWrittenTogetherOrNotAtAll)
{
    // The rule sits on the second half alone. The fixture's rule on the first half refuses only 3,
    // so m_vc by itself would take 2.
    CRefuseValue txNoVc12(&m_txVc, 2);
    CGuiDualEnumParameterBox vc12(&m_vc, &m_txVc, "VC12", 2, nullptr);
    CGuiDualEnumParameterBox vc11(&m_vc, &m_txVc, "VC11", 0, nullptr);
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, vc12.getState()) << "the second half refuses it";
    EXPECT_EQ(CGuiParameterBox::ALLOWED, vc11.getState());

    EXPECT_FALSE(vc12.setValue());
    // The first half had no objection to 2, so finding 4 here shows that the second half's refusal
    // undid the first half's write as well.
    EXPECT_EQ(4, m_vc.Read(0));
    EXPECT_EQ(4, m_txVc.Read(0)) << "neither keeps the refused value";

    EXPECT_TRUE(vc11.setValue());
    EXPECT_EQ(0, m_vc.Read(0));
    EXPECT_EQ(0, m_txVc.Read(0));
    vc11.updateData();
    EXPECT_EQ(CGuiParameterBox::CURRENT, vc11.getState());

    // The state follows the first half only.
    ASSERT_TRUE(Commit(&m_txVc, int32_t(5)));
    vc11.updateData();
    EXPECT_EQ(CGuiParameterBox::CURRENT, vc11.getState());
    // The halves now hold 0 and 5. As the first equals the box's value 0, setValue() stops there
    // and does not bring the second back into line.
    EXPECT_FALSE(vc11.setValue()) << "the first half holds it: nothing is written";
    EXPECT_EQ(5, m_txVc.Read(0));
}

TEST_F(ParameterBoxTest, APairThatOnlyPassesTogetherIsAllowed)
{
    CRefuseMismatch same(&m_vc, &m_txVc);
    CGuiEnumParameterBox single(&m_vc, "VC12", 2, nullptr);
    CGuiDualEnumParameterBox dual(&m_vc, &m_txVc, "VC12", 2, nullptr);
    // A trial of 2 on m_vc alone leaves m_txVc at 4, so the rule sees a mismatch; the dual box
    // tries both halves in one transaction and passes.
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, single.getState());
    EXPECT_EQ(CGuiParameterBox::ALLOWED, dual.getState());
    EXPECT_TRUE(dual.setValue());
    EXPECT_EQ(2, m_txVc.Read(0));

    CParamManager other{nullptr, &m_logger};
    CEnumParameter elsewhere{&other, 7, "ELSEWHERE", nullptr, nullptr, 4};
    // m_vc holds 2 since the write above, so a box for 4 cannot be CURRENT here.
    CGuiDualEnumParameterBox split(&m_vc, &elsewhere, "VC4", 4, nullptr);
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, split.getState()) << "halves of two managers share no transaction";
    EXPECT_FALSE(split.setValue());
    EXPECT_EQ(2, m_vc.Read(0));
}

TEST_F(ParameterBoxTest, ALabelBoxMirrorsItsBooleanAndNeverWrites)
{
    CGuiLabelParameterBox label(&m_tu12, "TU-12", nullptr);
    Show(&label, 10, 10, 111);
    // A label box needs its boolean both set and valid to be CURRENT. m_tu12 starts false, which
    // gives NOT_ALLOWED although m_valid is true.
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, label.getState());
    ASSERT_TRUE(Commit(&m_tu12, true));
    label.updateData();
    EXPECT_EQ(CGuiParameterBox::CURRENT, label.getState());
    label.onLeftButtonDown(0, 5, 5);
    // A touch that toggled the boolean would have cleared it, so a value still true shows that
    // nothing was written.
    EXPECT_TRUE(m_tu12.Read(0));
    ASSERT_TRUE(Commit(&m_valid, false));
    label.updateData();
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, label.getState()) << "set but not valid";
    label.onLeftButtonDown(0, 5, 5);
    pump();
    EXPECT_TRUE(taken().empty());
    EXPECT_TRUE(m_tu12.Read(0));
}

TEST_F(ParameterBoxTest, BoxesAndConnectorsHaveTheirStateColours)
{
    CGuiEnumParameterBox current(&m_vc, "VC4", 4, nullptr);
    CGuiEnumParameterBox allowed(&m_vc, "VC12", 2, nullptr);
    CGuiEnumParameterBox refused(&m_vc, "VC3", 3, nullptr);
    Show(&current, 10, 10, 106);
    Show(&allowed, 200, 10, 112);
    Show(&refused, 200, 100, 109);
    pump();
    // The point (3, 3) lies inside the outline, which is read separately at (0, 0), and so gives
    // the fill colour.
    EXPECT_EQ(PIXEL_yellow, pixelOf(&current, 3, 3));
    EXPECT_EQ(PIXEL_lightgray, pixelOf(&allowed, 3, 3));
    EXPECT_EQ(PIXEL_darkgray, pixelOf(&refused, 3, 3));
    EXPECT_EQ(PIXEL_black, pixelOf(&current, 0, 0)) << "the outline";
    // The rectangle keeps three pixels away from each edge of the 75 by 30 box, so the black
    // outline stays out of it and the black found there is text.
    EXPECT_EQ(PIXEL_black, commonOther(&current, RECT{3, 3, 72, 27}, PIXEL_yellow)) << "the title";

    CGuiParameterBoxConnector toAllowed(&current, BOX_RIGHT, &allowed, BOX_LEFT);
    CGuiParameterBoxConnector toRefused(&current, BOX_BOTTOM, &refused, BOX_LEFT);
    // Both connectors start at the CURRENT box, so the difference between their states comes from
    // the box at the far end.
    EXPECT_EQ(CGuiParameterBox::ALLOWED, toAllowed.getState());
    EXPECT_EQ(CGuiParameterBox::NOT_ALLOWED, toRefused.getState());
    const POINT r = CGuiParameterBoxConnector::edgePoint(&current, BOX_RIGHT);
    const POINT b = CGuiParameterBoxConnector::edgePoint(&current, BOX_BOTTOM);
    const POINT l = CGuiParameterBoxConnector::edgePoint(&refused, BOX_LEFT);
    const POINT t = CGuiParameterBoxConnector::edgePoint(&refused, BOX_TOP);
    // An edge point is the middle of that side in page coordinates, with halves rounded down. For
    // the box at (10, 10), the right side gives 10 + 75 = 85 and 10 + 15 = 25, the bottom 10 + 37
    // = 47 and 10 + 30 = 40.
    EXPECT_EQ(85, r.x);
    EXPECT_EQ(25, r.y);
    EXPECT_EQ(47, b.x);
    EXPECT_EQ(40, b.y);
    EXPECT_EQ(200, l.x);
    EXPECT_EQ(115, l.y);
    EXPECT_EQ(237, t.x);
    EXPECT_EQ(100, t.y);

    {
        // The inner block ends the device context's life before the pixels are read back.
        CDC dc(m_page, 0);
        dc.getClientDC();
        toAllowed.onPaint(&dc);
        toRefused.onPaint(&dc);
    }
    // The left edge point of the allowed box is (200, 25), level with (85, 25), so this connector
    // is horizontal and passes through (140, 25).
    EXPECT_EQ(PIXEL_lightgray, pixelOf(m_page, 140, 25)) << "yellow to light grey: light grey";
    // The line from (47, 40) to (200, 115) passes (123.5, 77.5).
    EXPECT_EQ(PIXEL_darkgray, commonOther(m_page, RECT{121, 75, 127, 81}, pixelOf(m_page, 5, 200)))
        << "yellow to dark grey: dark grey";
}

}  // namespace
