// The signal-label widget on a manager without USB area: byte and bit-field
// modes, "Unknown" in and out of the list as the value moves, a value
// written elsewhere shown at the next refresh, a refused choice springing
// back, and the value already held writing nothing.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace widgetstest;

namespace {

// Each value equals its place in the table, so an expected combo id of 2 is both the entry's index
// and the byte 0x02.
const tKnownValues kLabels[] = {{0x00, "Unequipped"}, {0x01, "Equipped"}, {0x02, "TUG structure"}};

// Vetoes one value, 0x00, and lets every other change of the parameter through.
class CRefuse : public CRule {
public:
    explicit CRefuse(CUint8Parameter* p) : CRule("Label refused"), m_p(p) { p->Register(this); }
    // ReadNew gives the value being proposed. The vote comes before the change is executed, so the
    // held value would say nothing about the request.
    bool Vote(uint8_t group) override { return m_p->ReadNew(group) != 0x00; }

private:
    CUint8Parameter* m_p;
};

class SignalLabelTest : public PageFixture {
protected:
    // Declaration order matters here: the manager is given the logger's address, the parameters
    // the manager's, and the rule registers itself on m_c2 while it is constructed.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CUint8Parameter m_c2{&m_manager, "C2", nullptr, 0x99, 255, 0};
    CRefuse m_rule{&m_c2};
    CUint8ArrayParameter m_v5{&m_manager, "V5", nullptr, 4};
};

TEST_F(SignalLabelTest, AnUnknownValueShowsUnknownUntilItIsKnown)
{
    CGuiLabelParameter w(&m_c2, "Signal Label", kLabels, 3, nullptr);
    Show(&w);
    CComboBox* combo = w.getComboBox();
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ((std::vector<int>{0, 1, 2, CGuiLabelParameter::UNKNOWN_ID}), ComboIds(combo));
    EXPECT_EQ(CGuiLabelParameter::UNKNOWN_ID, ComboCurrent(combo));
    EXPECT_FALSE(w.isKnownShown());

    // 0x02 is listed, so the extra entry must leave the list and not merely lose the selection.
    ASSERT_TRUE(Commit(&m_c2, uint8_t(0x02)));
    w.updateData();
    EXPECT_EQ((std::vector<int>{0, 1, 2}), ComboIds(combo));
    EXPECT_EQ(2, ComboCurrent(combo));

    ASSERT_TRUE(Commit(&m_c2, uint8_t(0x77)));  // written elsewhere (remote, coupling)
    w.updateData();
    EXPECT_EQ((std::vector<int>{0, 1, 2, CGuiLabelParameter::UNKNOWN_ID}), ComboIds(combo));
    EXPECT_EQ(CGuiLabelParameter::UNKNOWN_ID, ComboCurrent(combo));
}

TEST_F(SignalLabelTest, ChoicesWriteSpringBackOrDoNothing)
{
    ASSERT_TRUE(Commit(&m_c2, uint8_t(0x01)));
    CGuiLabelParameter w(&m_c2, "Signal Label", kLabels, 3, nullptr);
    Show(&w);
    w.onCommand(CGuiLabelParameter::CONTROL_ID, 2, nullptr);
    EXPECT_EQ(2, m_c2.Read(0));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4002, 0x2001}}), taken());
    // The rule vetoes 0x00, so the parameter keeps 2 and the combo has to go back to it.
    w.onCommand(CGuiLabelParameter::CONTROL_ID, 0, nullptr);
    EXPECT_EQ(2, m_c2.Read(0)) << "refused";
    EXPECT_EQ(2, ComboCurrent(w.getComboBox()));
    // Nothing has taken the commands since the write of 2, so the empty check below also proves
    // that the refused choice sent none.
    w.onCommand(CGuiLabelParameter::CONTROL_ID, 2, nullptr);
    w.onCommand(CGuiLabelParameter::CONTROL_ID, CGuiLabelParameter::UNKNOWN_ID, nullptr);
    pump();
    EXPECT_TRUE(taken().empty()) << "the value held and \"Unknown\" write nothing";
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ("Signal Label\tTUG structure", testing::internal::GetCapturedStdout());
}

TEST_F(SignalLabelTest, BitFieldModeTouchesOnlyItsBits)
{
    // A whole transaction by hand: byte 1 starts as 0x1F, with its low five bits set and bits 5 to
    // 7 clear, so the field reads 0.
    m_manager.StartWrite(0);
    m_v5.Write(1, 0x1F, 0);
    ASSERT_TRUE(m_manager.Vote(0));
    m_manager.Execute(0);
    CGuiLabelParameter w(&m_v5, 5, 7, 1, "V5 Label", kLabels, 3, nullptr);
    Show(&w);
    EXPECT_EQ(0, w.getValue());
    EXPECT_TRUE(w.setValue(5));
    // 5 shifted up by five is 0xA0, and with the untouched 0x1F that makes 0xBF.
    EXPECT_EQ(0xBF, m_v5.Read(1, 0));
    EXPECT_EQ(0, m_v5.Read(0, 0));
    w.updateData();
    EXPECT_EQ(CGuiLabelParameter::UNKNOWN_ID, ComboCurrent(w.getComboBox()));
    // No entry has the value 9, and the answer is then the entry count, 3, one past the last
    // index.
    EXPECT_EQ(3, w.GetPos(9));
    EXPECT_EQ(1, w.GetPos(1));
}

}  // namespace
