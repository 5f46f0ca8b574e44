// Parameter widgets and their transaction, on a manager without USB area
// whose test parameters carry rules, an auto and an executable: the current
// value (no lock, no post), a refusal (every value back, nothing posted, the
// rule's message logged), an acceptance (one 0x2001 | window id, queued
// before the executables run), validity and conditions; the choice widgets'
// offered lists, orders, dual writes, refills and when they rebuild.
#include "engine/core/Auto.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/Rule.h"
#include "gui/framework/CComboBox.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace widgetstest;

namespace {

// Indexed by the parameter's value, so rate 1 reads STM1. The entries must stay as many as the
// values of m_rate.
const char* const kRates[] = {"STM0", "STM1", "STM4"};
// Indexed by a boolean: false reads SDH, true reads SONET.
const char* const kNaming[] = {"SDH", "SONET"};

// Refuses the values of its set for one parameter, and any change of it
// while `running` reads true.
class CValueRule : public CRule {
public:
    CValueRule(CEnumParameter* p, CBoolParameter* running)
        : CRule("Can't change Rate whilst running"), m_p(p), m_pRunning(running)
    {
        // The rule is registered with p but not with the running parameter, which it merely reads
        // when it votes. A list made before that parameter changed can therefore still offer
        // values that are now refused.
        p->Register(this);
    }
    bool Vote(uint8_t group) override
    {
        // Counted before the early return, so refused votes count as well; an unchanged count
        // means the rule was not asked.
        ++votes;
        if (m_pRunning->Read(group))
            return false;
        // The value on trial is checked against the set. Tests change the set while widgets exist,
        // and a widget's list follows at its next refresh.
        return refused.count(m_p->ReadNew(group)) == 0;
    }
    std::set<int> refused;
    int votes = 0;

private:
    CEnumParameter* m_p;
    CBoolParameter* m_pRunning;
};

class CBoolRule : public CRule {
public:
    explicit CBoolRule(CBoolParameter* p) : CRule("Naming refused"), m_p(p) { p->Register(this); }
    bool Vote(uint8_t group) override { return refused.count(m_p->ReadNew(group)) == 0; }
    std::set<bool> refused;

private:
    CBoolParameter* m_p;
};

// Derives "PAYLOAD" as the rate's value plus 10.
class CFollowAuto : public CAuto {
public:
    // The output goes to the base class, while the registration is with the input, whose changes
    // call for the calculation.
    CFollowAuto(CEnumParameter* in, CEnumParameter* out) : CAuto(out), m_pIn(in), m_pOut(out) { in->Register(this); }
    // Reads the pending rate, not the committed one, so the output moves within the same
    // transaction: a trial of rate 2 gives 12 before anything is committed, and a refusal has to
    // take both back.
    void Calculate(uint8_t group) override { m_pOut->WriteCalc(m_pIn->ReadNew(group) + 10, group); }

private:
    CEnumParameter* m_pIn;
    CEnumParameter* m_pOut;
};

// Looks, when run, for the widget's notice already queued to the frame.
class CPeekingExecutable : public CExecutable {
public:
    bool Execute() override
    {
        ++runs;
        MSG msg{};
        // PM_NOREMOVE leaves the notice in the queue, so the frame still receives it and the test
        // can find it with taken() afterwards. The flag becomes true only if the window and the
        // whole wParam match too.
        queued = PeekMessageEx(&msg, frame, MSG_COMMAND, MSG_COMMAND, FALSE, PM_NOREMOVE) && msg.hwnd == frame &&
                 msg.wParam == expected;
        return true;
    }
    HWND frame = HWND_INVALID;
    WPARAM expected = 0;
    int runs = 0;
    bool queued = false;
};

// Counts the trials a widget makes by overriding Test(). The base constructors are inherited, so
// it is built with the same arguments; a virtual call made during base construction would not
// reach this override and would not be counted.
template <class TBase>
class CCounting : public TBase {
public:
    using TBase::TBase;
    bool Test(int value) override
    {
        ++trials;
        return TBase::Test(value);
    }
    int trials = 0;
};
using CCountingEnum = CCounting<CGuiEnumParameter>;
using CCountingReorder = CCounting<CGuiReorderEnumParameter>;

class ParameterTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // checked here before m_frame is used.
        if (HasFatalFailure())
            return;
        m_rate.Register(&m_exec);
        m_exec.frame = m_frame->getHwnd();
    }
    void TearDown() override
    {
        // Taken off while both objects are alive: m_exec is declared last and is therefore
        // destroyed before m_rate.
        m_rate.Unregister(&m_exec);
        PageFixture::TearDown();
    }
    // Gives the widget its window as slot `index` of a grid would.
    void Show(CGuiObject* w, int index = 3) { PageFixture::Show(w, index); }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        // GetError() hands over one message per call and null when none is left. The caller frees
        // each one. Reading empties the log, so a second call to Messages() returns only what was
        // logged since.
        while (char* m = m_logger.GetError()) {
            out.emplace_back(m);
            std::free(m);
        }
        return out;
    }

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CBoolParameter m_running{&m_manager, "RUNNING", nullptr, false};
    CBoolParameter m_rateValid{&m_manager, "RATE:VALID", nullptr, true};
    CBoolParameter m_shown{&m_manager, "SHOWN", nullptr, true};
    CEnumParameter m_rate{&m_manager, 3, "RATE", &m_rateValid, nullptr, 1};
    CEnumParameter m_txRate{&m_manager, 3, "TX:RATE", nullptr, nullptr, 1};
    // Starts at 11, which is what m_follow derives from the starting rate 1, so the two agree
    // before the first write.
    CEnumParameter m_payload{&m_manager, 20, "PAYLOAD", nullptr, nullptr, 11};
    CBoolParameter m_sonet{&m_manager, "SONET", nullptr, false};
    CBoolParameter m_txSonet{&m_manager, "TX:SONET", nullptr, false};
    // The two rate rules share m_running but have their own refused sets, so a test can make just
    // one half of a dual refuse.
    CValueRule m_rule{&m_rate, &m_running};
    CValueRule m_txRule{&m_txRate, &m_running};
    CBoolRule m_sonetRule{&m_txSonet};
    CFollowAuto m_follow{&m_rate, &m_payload};
    CPeekingExecutable m_exec;
};

TEST_F(ParameterTest, TheCurrentValueIsNoTransaction)
{
    CGuiEnumParameter w(&m_rate, "Rate", kRates, nullptr);
    Show(&w);
    // Another thread holds the transaction: a transaction here would wait for ever.
    std::mutex m;
    std::condition_variable cv;
    bool held = false, release = false;
    std::thread holder([&] {
        m_manager.StartWrite(0);
        std::unique_lock<std::mutex> lock(m);
        held = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        // The mutex is released before the transaction is ended, so it is not held during the call
        // into the manager.
        lock.unlock();
        m_manager.Recover(0);
    });
    {
        std::unique_lock<std::mutex> lock(m);
        // Waits until the other thread really has the transaction; otherwise setValue() below
        // could run too early and prove nothing.
        cv.wait(lock, [&] { return held; });
    }
    const int votes = m_rule.votes;
    // The rate already holds 1, so the widget returns false without asking for the transaction.
    // Had it asked, the call would not return, because the holder is released only afterwards.
    EXPECT_FALSE(w.setValue(1));
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    // The thread uses the local mutex, condition variable and flags, and a std::thread destroyed
    // while joinable ends the program, so it is joined before the checks.
    holder.join();
    EXPECT_EQ(votes, m_rule.votes);
    EXPECT_EQ(0, m_exec.runs);
    pump();
    EXPECT_TRUE(taken().empty()) << "nothing posted: the page is not refreshed";
}

TEST_F(ParameterTest, ARefusalPutsEveryValueBackAndPostsNothing)
{
    CGuiDualEnumParameter w(&m_rate, &m_txRate, "Rate", kRates, nullptr);
    Show(&w);
    // Only the second parameter's rule refuses 2. The first would accept it, so its return to 1
    // below shows that the refusal reaches across the pair.
    m_txRule.refused = {2};
    EXPECT_FALSE(w.setValue(2));
    EXPECT_EQ(1, m_rate.Read(0));
    // Read() gives the committed value and ReadNew() the pending one. Both are checked, since a
    // leftover pending value would not show in Read().
    EXPECT_EQ(1, m_rate.ReadNew(0));
    EXPECT_EQ(1, m_txRate.Read(0));
    EXPECT_EQ(1, m_txRate.ReadNew(0)) << "the dual's second too";
    EXPECT_EQ(11, m_payload.Read(0));
    // While the write was on trial the auto had 2 + 10 = 12 to offer; after the refusal the output
    // is back at 11.
    EXPECT_EQ(11, m_payload.ReadNew(0)) << "the auto's output too";
    EXPECT_FALSE(m_manager.InTransaction(0));
    EXPECT_EQ(0, m_exec.runs);
    // A rule has one fixed message for both of its reasons: m_running is false here and the
    // refusal comes from the value set.
    EXPECT_EQ((std::vector<std::string>{"Can't change Rate whilst running"}), Messages());
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(ParameterTest, AnAcceptanceIsPostedOnceBeforeTheExecutablesRun)
{
    CGuiEnumParameter w(&m_rate, "Rate", kRates, nullptr);
    Show(&w, 7);
    // The high word is the code 0x2001 and the low word the window id. Slot 7 has id 4007, or
    // 0x0FA7, so the whole is 0x20010FA7.
    m_exec.expected = (0x2001u << 16) | 4007u;
    EXPECT_TRUE(w.setValue(2));
    EXPECT_EQ(2, m_rate.Read(0));
    EXPECT_EQ(12, m_payload.Read(0));
    EXPECT_EQ(1, m_exec.runs);
    EXPECT_TRUE(m_exec.queued) << "the notice is queued before Execute";
    EXPECT_FALSE(m_manager.InTransaction(0));
    pump();
    // One entry only, although the write changed the payload as well as the rate.
    EXPECT_EQ((std::vector<SCommand>{{4007, 0x2001}}), taken());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterTest, ValidityFollowsTheParameterAndTheCondition)
{
    CGuiEnumParameter bare(&m_rate, "Rate", kRates, nullptr);
    CGuiEnumParameter conditioned(&m_rate, "Rate", kRates, &m_shown);
    struct SCase {
        bool parameterValid, condition, bare, conditioned;
    } cases[] = {{true, true, true, true},
                 {true, false, true, false},
                 {false, true, false, false},
                 {false, false, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.parameterValid << c.condition);
        // Values carry over from row to row, so a commit is made only where the row differs: the
        // first row commits nothing, the second only m_shown, the third both.
        if (m_rateValid.Read(0) != c.parameterValid) {
            ASSERT_TRUE(Commit(&m_rateValid, c.parameterValid));
        }
        if (m_shown.Read(0) != c.condition) {
            ASSERT_TRUE(Commit(&m_shown, c.condition));
        }
        EXPECT_EQ(c.bare, bare.IsValid());
        EXPECT_EQ(c.conditioned, conditioned.IsValid());
        // An invalid widget can still take the focus, so CanFocus() is expected true in every row.
        EXPECT_TRUE(bare.CanFocus());
        EXPECT_TRUE(conditioned.CanFocus());
    }
}

TEST_F(ParameterTest, TheValueControlSitsRightOfTheLabelColumn)
{
    CGuiEnumParameter w(&m_rate, "Rate", kRates, nullptr);
    Show(&w);
    ASSERT_NE(nullptr, w.getComboBox());
    EXPECT_EQ(40501, w.getComboBox()->getID());
    const RECT place = windowPlace(w.getComboBox());
    EXPECT_EQ(145, place.left);  // label column 150, less 5
    EXPECT_EQ(1, place.top);
    EXPECT_EQ(295, place.right);
    EXPECT_EQ(26, place.bottom);
    // The style is masked first, so the control may carry further style bits without failing the
    // check.
    EXPECT_EQ(CGuiParameter::CONTROL_STYLE, w.getComboBox()->getWindowStyle() & CGuiParameter::CONTROL_STYLE);
}

TEST_F(ParameterTest, TheListOffersWhatTheRulesAcceptInTheWidgetsOrder)
{
    // Lists the values in the order they are to be shown. With 0 refused, {2, 0, 1} leaves {2, 1},
    // while the plain widget keeps {1, 2}.
    const int32_t order[] = {2, 0, 1};
    m_rule.refused = {0};
    struct SCase {
        const char* name;
        CGuiEnumParameter* widget;
        std::vector<int> listed;
    } cases[] = {
        {"enumeration order", new CGuiEnumParameter(&m_rate, "Rate", kRates, nullptr), {1, 2}},
        {"reordered", new CGuiReorderEnumParameter(&m_rate, "Rate", kRates, order, nullptr), {2, 1}},
        {"dual reordered",
         new CGuiDualReorderEnumParameter(&m_rate, &m_txRate, "Rate", kRates, order, nullptr),
         {2, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.widget);
        EXPECT_EQ(c.listed, OfferedIds(*c.widget));
        EXPECT_EQ(c.listed, ComboIds(c.widget->getComboBox()));
        EXPECT_FALSE(c.widget->isOffered(0));
        EXPECT_TRUE(c.widget->isOffered(1));
        EXPECT_TRUE(c.widget->isOffered(2));
        // The answer is the value, not the position in the list: value 1 is first in {1, 2} but
        // second in {2, 1}.
        EXPECT_EQ(1, ComboCurrent(c.widget->getComboBox()));
        // The widgets are all made with the table but shown in the same slot, so each is deleted
        // before the next one is shown.
        delete c.widget;
    }
    EXPECT_EQ(1, m_rate.Read(0)) << "trials leave nothing";
    EXPECT_TRUE(Messages().empty()) << "trials log nothing";
}

TEST_F(ParameterTest, AChoiceWritesAndARefusedOneSpringsBack)
{
    CGuiEnumParameter w(&m_rate, "Rate", kRates, nullptr);
    Show(&w);
    // The rates run from 0 to 2, so 3 names no choice and the command is ignored.
    EXPECT_EQ(0, w.onCommand(40501, 3, nullptr)) << "no such value";
    EXPECT_EQ(0, w.onCommand(40502, 2, nullptr)) << "not its control";
    EXPECT_EQ(1, m_rate.Read(0));
    w.onCommand(40501, 2, nullptr);
    EXPECT_EQ(2, m_rate.Read(0));
    EXPECT_EQ(2, ComboCurrent(w.getComboBox()));

    // The rules changed since the list was made: the choice is refused.
    ASSERT_TRUE(Commit(&m_running, true));
    // The list has not been refreshed since m_running changed and still offers 0. The write is
    // refused, and the combo box has to go back to showing 2.
    w.onCommand(40501, 0, nullptr);
    EXPECT_EQ(2, m_rate.Read(0));
    EXPECT_EQ(2, ComboCurrent(w.getComboBox()));
    EXPECT_EQ((std::vector<std::string>{"Can't change Rate whilst running"}), Messages());
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4003, 0x2001}}), taken()) << "only the accepted choice";
}

TEST_F(ParameterTest, ADualComparesItsFirstParameterOnly)
{
    // Makes the halves differ, 1 in the first and 0 in the second, so that a comparison of both
    // would call for a write of 1.
    ASSERT_TRUE(Commit(&m_txRate, 0));
    CGuiDualEnumParameter w(&m_rate, &m_txRate, "Rate", kRates, nullptr);
    Show(&w);
    EXPECT_FALSE(w.setValue(1)) << "the first holds it already";
    EXPECT_EQ(0, m_txRate.Read(0));
    EXPECT_TRUE(w.setValue(2));
    EXPECT_EQ(2, m_rate.Read(0));
    EXPECT_EQ(2, m_txRate.Read(0));

    // A trial writes both: refused by the second's rule.
    m_txRule.refused = {0};
    EXPECT_FALSE(w.Test(0));
    // The first parameter's rule would accept 0; the second refuses it, and its pending value has
    // to be back at 2 once the trial ends.
    EXPECT_EQ(2, m_txRate.ReadNew(0));
}

TEST_F(ParameterTest, ARefreshTrialsEachValueAndRebuildsOnlyWhenAnAnswerChanged)
{
    CCountingEnum w(&m_rate, "Rate", kRates, nullptr);
    Show(&w);
    // Building the list tries each of the three rates once, so N is 3 in the counts that follow.
    ASSERT_EQ(3, w.trials);
    CComboBox* combo = w.getComboBox();
    ASSERT_EQ((std::vector<int>{0, 1, 2}), ComboIds(combo));
    w.trials = 0;
    EXPECT_FALSE(w.HasDataChanged());
    w.updateData();
    // HasDataChanged() tries 3 values and so does updateData(). A rebuild would have added another
    // 3, so 6 shows that the list was left alone.
    EXPECT_EQ(6, w.trials) << "N for the test above, N for the refresh";

    m_rule.refused = {2};
    w.trials = 0;
    w.updateData();
    EXPECT_EQ(6, w.trials) << "N to see the change, N to rebuild";
    EXPECT_EQ((std::vector<int>{0, 1}), ComboIds(combo));
    EXPECT_EQ(combo, w.getComboBox());

    // A new window refills the same combo box from the current list.
    w.destroyWindow(0);
    EXPECT_EQ(HWND_INVALID, combo->getHwnd());
    // The rule changes while the widget has no window, so the refilled box must show the new
    // answers, {1, 2}, and not the old {0, 1}.
    m_rule.refused = {0};
    Show(&w);
    EXPECT_EQ(combo, w.getComboBox()) << "refilled, not made again";
    EXPECT_EQ((std::vector<int>{1, 2}), ComboIds(combo));
    EXPECT_EQ(1, ComboCurrent(combo));
}

TEST_F(ParameterTest, AnInvalidWidgetKeepsItsListAndAnEmptyListKeepsTheWindow)
{
    CCountingEnum w(&m_rate, "Rate", kRates, nullptr);
    Show(&w);
    ASSERT_TRUE(Commit(&m_rateValid, false));
    w.trials = 0;
    w.CreateData();
    // While its parameter is invalid, CreateData() tries nothing and the three choices from the
    // first showing stay in place.
    EXPECT_EQ(0, w.trials);
    EXPECT_EQ(3, w.getChoiceCount());
    ASSERT_TRUE(Commit(&m_rateValid, true));

    // The two parameters differ: each value changes one of them, and every change is refused.
    ASSERT_TRUE(Commit(&m_txRate, 0));
    m_rule.refused = {0, 1, 2};
    // With the rate at 1 and the second at 0, value 0 changes the first, value 1 the second and
    // value 2 both. Had both held 1, choosing 1 would have changed nothing.
    CGuiDualEnumParameter dual(&m_rate, &m_txRate, "Rate", kRates, nullptr);
    m_txRule.refused = {0, 1, 2};
    Show(&dual, 4);
    EXPECT_EQ(0, dual.getChoiceCount());
    EXPECT_NE(HWND_INVALID, dual.getHwnd());
}

TEST_F(ParameterTest, BooleanWidgetsOfferOffAndOnAndWriteBoth)
{
    CGuiBoolParameter plain(&m_sonet, "Naming", CGuiBoolParameter::m_pStaticText, nullptr);
    Show(&plain);
    ASSERT_EQ(2, plain.getChoiceCount());
    EXPECT_EQ(0, plain.getChoices()[0].id);
    EXPECT_STREQ("OFF", plain.getChoices()[0].text);
    EXPECT_EQ(1, plain.getChoices()[1].id);
    EXPECT_STREQ("ON", plain.getChoices()[1].text);
    // Boolean widgets use control id 40502 where the enumeration widgets use 40501, so a command
    // with the other id is not theirs.
    EXPECT_EQ(40502, plain.getComboBox()->getID());
    EXPECT_EQ(0, ComboCurrent(plain.getComboBox()));
    // A boolean has the choices 0 and 1, so 2 is ignored and the value stays false.
    EXPECT_EQ(0, plain.onCommand(40502, 2, nullptr));
    EXPECT_FALSE(m_sonet.Read(0));
    plain.onCommand(40502, 1, nullptr);
    EXPECT_TRUE(m_sonet.Read(0));
    EXPECT_EQ(1, ComboCurrent(plain.getComboBox()));

    ASSERT_TRUE(Commit(&m_txSonet, true));
    CGuiDualBoolParameter dual(&m_sonet, &m_txSonet, "Naming", kNaming, nullptr);
    Show(&dual, 4);
    m_sonetRule.refused = {false};
    // The rule is on the second parameter alone. The first accepts false and must then be put back
    // to true together with the second.
    EXPECT_FALSE(dual.setValue(false));
    EXPECT_TRUE(m_sonet.Read(0)) << "the second's refusal puts the first back";
    EXPECT_TRUE(m_txSonet.Read(0));
    // The refused set changed after the list was made, so false disappears from the offer only
    // with this refresh.
    dual.updateData();
    EXPECT_FALSE(dual.isOffered(false));
    EXPECT_EQ(1, dual.getChoiceCount());
    m_sonetRule.refused = {};
    ASSERT_TRUE(Commit(&m_sonet, false));
    // The second holds true already; the write goes ahead because the first, which alone is
    // compared, was just set to false.
    EXPECT_TRUE(dual.setValue(true));
    EXPECT_TRUE(m_txSonet.Read(0));
    // A single message, from the refused setValue(false). The trials made by the refresh were
    // refused too but logged nothing.
    EXPECT_EQ((std::vector<std::string>{"Naming refused"}), Messages());
}

TEST_F(ParameterTest, TheDumpShowsTitleAndValueName)
{
    CGuiEnumParameter rate(&m_rate, "Rate", kRates, nullptr);
    CGuiBoolParameter naming(&m_sonet, "Naming", kNaming, nullptr);
    testing::internal::CaptureStdout();
    rate.onPrint();
    naming.onPrint();
    // Title and value name are parted by a tab and no line end follows, so the two dumps run
    // together.
    EXPECT_EQ("Rate\tSTM1Naming\tSDH", testing::internal::GetCapturedStdout());
    EXPECT_EQ(1, rate.getValue());
    EXPECT_FALSE(naming.getValue());
}

// The framework deletes a window's children when told to; the drop-down's box
// is the widget's own, so it must survive that and be shown again.
TEST_F(ParameterTest, ChildDeletionLeavesTheBoxToItsWidgetAndAShowBringsItBack)
{
    CGuiEnumParameter rate(&m_rate, "Rate", kRates, nullptr);
    CGuiBoolParameter naming(&m_sonet, "Naming", CGuiBoolParameter::m_pStaticText, nullptr);
    const std::pair<CGuiComboParameter*, int> cases[] = {{&rate, 3}, {&naming, 4}};
    for (const auto& [w, slot] : cases) {
        Show(w, slot);
        CComboBox* combo = w->getComboBox();
        ASSERT_NE(nullptr, combo);
        ASSERT_NE(HWND_INVALID, combo->getHwnd());
        // Deleting the children takes away the combo box's window but not the object, so the
        // pointer held here may still be used below.
        w->onDeleteChild(1);
        EXPECT_EQ(combo, w->getComboBox());
        EXPECT_EQ(HWND_INVALID, combo->getHwnd());
        // Creating the children again gives the same object a new window, which the unchanged
        // pointer and the valid handle show together.
        w->onCreateChild();
        EXPECT_EQ(combo, w->getComboBox()) << "made once, shown again";
        EXPECT_NE(HWND_INVALID, combo->getHwnd());
    }
}

}  // namespace
