// The list-choice widget and its progress variant on a manager without USB
// area: entries that stand for two settings at once, an entry whose trial
// fails (skipped, the others keep their ids), a subclass whose every entry
// is refused, the current entry writing nothing, and the write behind the
// please-wait box (box closes first, then the refresh; a refusal closes it
// without one).
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDialog.h"
#include "module-ui/widgets/CGeneralListParameter.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>

using namespace widgetstest;

namespace {

// Entry i: pattern i, inverted when i is odd.
const char* const kNames[] = {"PRBS9", "PRBS9 inv", "PRBS15", "PRBS15 inv", "PRBS23"};

// The rule holds the pending pattern against a set the test fills. It registers itself with the
// parameter while it is constructed, so the parameter must exist first.
class CPatternRule : public CRule {
public:
    explicit CPatternRule(CEnumParameter* p) : CRule("Pattern refused"), m_p(p) { p->Register(this); }
    // Judges ReadNew, the value the open transaction is about to set, not Read, which still gives
    // the old one. With refused = {3} a pending 3 votes false and a pending 4 passes.
    bool Vote(uint8_t group) override { return refused.count(m_p->ReadNew(group)) == 0; }
    // Read afresh at each vote, so a test can change the set while a widget is shown.
    std::set<int> refused;

private:
    CEnumParameter* m_p;
};

template <class TBase>
class CPatternList : public TBase {
public:
    CPatternList(CEnumParameter* pattern, CBoolParameter* invert)
        : TBase(pattern, "Pattern", 5, nullptr), m_pPattern(pattern), m_pInvert(invert)
    {
    }
    // Counts the call before any check, so writes == 0 proves that the widget did not call this
    // method at all, not merely that nothing changed.
    bool writeValue(int index) override
    {
        ++writes;
        lastWrite = index;
        if (index == getCurrentId())
            return false;
        // Both settings go through one transaction, so a refused pattern also holds back the
        // inversion. Index 3 writes pattern 3 with true, index 4 writes pattern 4 with false.
        CWriteTransaction t(m_pPattern->getManager(), 0);
        m_pPattern->Write(index, 0);
        m_pInvert->Write(index % 2 == 1, 0);
        // Leaving before Execute keeps the old pair in the engine.
        if (!t.Vote())
            return false;
        t.Execute();
        return true;
    }
    // The trial writes the same pair as writeValue but ends in Recover instead of Execute. The two
    // must compute the pair alike, or the list would offer entries by a different test than the
    // one their write meets.
    bool Test(int index) override
    {
        if (refuseAll)
            return false;
        CWriteTransaction t(m_pPattern->getManager(), 0);
        m_pPattern->Write(index, 0);
        m_pInvert->Write(index % 2 == 1, 0);
        // The verdict is kept in a variable because Recover has to run before the return,
        // whichever way the trial went.
        const bool passed = m_pPattern->getManager()->Test(0, nullptr);
        t.Recover();
        return passed;
    }
    int getListSize() override { return 5; }
    // The pattern alone names the entry: the inversion follows from whether the index is odd, so
    // it is not read back.
    int getCurrentId() override { return m_pPattern->Read(0); }
    const char* getItemName(int index) override { return kNames[index]; }
    bool refuseAll = false;
    // Atomic because the progress variant may write on its own work while the test reads the
    // counters.
    std::atomic<int> writes{0};
    // -1 is no entry, so a list that has not written yet can be told from one that wrote entry 0.
    std::atomic<int> lastWrite{-1};

private:
    CEnumParameter* m_pPattern;
    CBoolParameter* m_pInvert;
};
using CList = CPatternList<CGeneralListParameter>;

class CProgressList : public CPatternList<CProgressGeneralListParameter> {
public:
    using CPatternList::CPatternList;
    // Waits here for a write still running. It calls the overridden writeValue and uses the
    // members of CPatternList, which are gone once the base destructors have run.
    ~CProgressList() override { joinWork(); }
};

class ListChoiceTest : public PageFixture {
protected:
    // The qualified name is needed: a plain PumpUntil would find this member again and recurse
    // without end.
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    CDialog* Box() { return m_frame->getPopupDialog(CProgressGeneralListParameter::POPUP_ID); }

    // Order matters here: the manager takes the logger's address, the parameters take the
    // manager's and the rule registers with m_pattern.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CEnumParameter m_pattern{&m_manager, 5, "PATTERN", nullptr, nullptr, 0};
    CBoolParameter m_invert{&m_manager, "INVERT", nullptr, false};
    CPatternRule m_rule{&m_pattern};
};

TEST_F(ListChoiceTest, AFailingEntryIsSkippedAndTheOthersKeepTheirIds)
{
    m_rule.refused = {3};
    CList w(&m_pattern, &m_invert);
    Show(&w);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4}), OfferedIds(w));
    EXPECT_EQ(4, w.getComboBox()->getCount());
    // The command carries the entry's id, not its row. With 3 skipped, id 4 sits in the fourth
    // row, and taking it for a row number would miss the entry.
    w.onCommand(CGeneralListParameter::CONTROL_ID, 4, nullptr);
    EXPECT_EQ(4, w.lastWrite.load());
    EXPECT_EQ(4, m_pattern.Read(0));
    EXPECT_EQ(4, ComboCurrent(w.getComboBox()));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4002, 0x2001}}), taken());
    w.onCommand(CGeneralListParameter::CONTROL_ID, 1, nullptr);
    EXPECT_EQ(1, m_pattern.Read(0));
    EXPECT_TRUE(m_invert.Read(0)) << "one entry, two settings";

    // The current value stays at 1, yet the widget must report a change because the trial of entry
    // 3 now ends differently.
    m_rule.refused = {};
    EXPECT_TRUE(w.HasDataChanged());
    w.updateData();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), OfferedIds(w));
    // The ids run from 0 to 4, so 5 is the first one past the end of kNames.
    w.onCommand(CGeneralListParameter::CONTROL_ID, 5, nullptr);
    EXPECT_EQ(1, m_pattern.Read(0)) << "beyond the list: ignored";
}

TEST_F(ListChoiceTest, EveryEntryRefused)
{
    m_rule.refused = {0, 1, 2, 3, 4};
    CList w(&m_pattern, &m_invert);
    w.refuseAll = true;
    Show(&w);
    EXPECT_EQ(0, w.getChoiceCount());
    EXPECT_EQ(0, w.getComboBox()->getCount());
    w.onCommand(CGeneralListParameter::CONTROL_ID, 2, nullptr);
    EXPECT_EQ(0, m_pattern.Read(0));
    pump();
    EXPECT_TRUE(taken().empty());
    testing::internal::CaptureStdout();
    // Printing goes by the current id, not by the offered entries, so it still finds a name while
    // the list is empty.
    w.onPrint();
    EXPECT_EQ("Pattern\tPRBS9", testing::internal::GetCapturedStdout());
}

TEST_F(ListChoiceTest, TheCurrentEntryWritesNothing)
{
    CList w(&m_pattern, &m_invert);
    Show(&w);
    w.onCommand(CGeneralListParameter::CONTROL_ID, 0, nullptr);
    pump();
    EXPECT_TRUE(taken().empty());
    CProgressList p(&m_pattern, &m_invert);
    Show(&p);
    // True although nothing is written: the entry is already in force. The call must stop before
    // writeValue, which would answer false for the current entry.
    EXPECT_TRUE(p.setValue(0));
    pump();
    EXPECT_EQ(nullptr, Box());
    EXPECT_EQ(0, p.writes.load());
}

TEST_F(ListChoiceTest, TheProgressVariantWritesBehindTheBox)
{
    CProgressList w(&m_pattern, &m_invert);
    Show(&w);
    w.onCommand(CGeneralListParameter::CONTROL_ID, 2, nullptr);
    // Waits for both conditions, since the end of the work and the closing of the box are separate
    // events.
    EXPECT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; }));
    EXPECT_EQ(2, m_pattern.Read(0));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4002, 0x2001}}), taken());
    w.updateData();
    EXPECT_EQ(2, ComboCurrent(w.getComboBox()));

    // Set after the list was filled, so entry 4 is still on offer and the refusal comes from the
    // vote inside writeValue, behind the box.
    m_rule.refused = {4};
    w.setValue(4);
    EXPECT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; }));
    EXPECT_EQ(2, m_pattern.Read(0));
    pump();
    EXPECT_TRUE(taken().empty()) << "a refusal closes the box without a refresh";
    // No updateData is called here: the refusal itself must bring the combo box back to 2.
    EXPECT_EQ(2, ComboCurrent(w.getComboBox()));
}

}  // namespace
