// The store control and the profile selector against the root's own store
// tree: each step runs from the message loop after the previous one ended;
// a pick loads and reselects, delete falls back to "Default", save as runs
// the file-name keyboard, a failed save stops the chain with no completion.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/KestaSampleStores.h"
#include "store/KestaSettingStores.h"
#include "store/StoreListUnit.h"

#include <cstdlib>
#include <cstring>

using namespace shelltest;

namespace {

// A parent window that records the completion commands.
class CParent : public CTabControl {
public:
    // The cast gives the null pointer a type, so the constructor taking a _QUOR_CTRLDATA pointer
    // is the one chosen.
    CParent() : CTabControl("parent", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}
    int onCommand(unsigned int id, unsigned int code, CWnd*) override
    {
        // A command is kept as "id code": the combo made with id 77 reports a finished load as "77
        // " and the number of KESTA_STORE_LOADED.
        commands.push_back(std::to_string(id) + " " + std::to_string(code));
        return 0;
    }
    std::vector<std::string> commands;
};

// The hooks in order; a hook that runs inside a client call is a fault.
template <class Base>
class TRecording : public Base {
public:
    using Base::Base;
    // These hooks log and answer 0 without calling Base; only the listed hook further down passes
    // the call on.
    int onStoreOBJ_deleting(CStoreOBJ_base*, const char* n) override { return note("deleting", n); }
    int onStoreOBJ_deleted(CStoreOBJ_base*, const char* n) override { return note("deleted", n); }
    int onStoreOBJ_saving(CStoreOBJ_base*, const char* n) override { return note("saving", n); }
    int onStoreOBJ_saved(CStoreOBJ_base*, const char* n) override { return note("saved", n); }
    int onStoreOBJ_loading(CStoreOBJ_base*, const char* n) override { return note("loading", n); }
    int onStoreOBJ_loaded(CStoreOBJ_base*, const char* n, int) override { return note("loaded", n); }
    int onStoreOBJ_listing(CStoreOBJ_base*) override { return note("listing", nullptr); }
    int onStoreOBJ_listed(CStoreOBJ_base* obj, int ok) override
    {
        // Logged before Base runs, so anything Base sets off from here lands after "listed" in
        // seen.
        note("listed", nullptr);
        return Base::onStoreOBJ_listed(obj, ok);
    }
    // clang-format off
    int notifyStoreDeleted() override { Inside in(this); return Base::notifyStoreDeleted(); }
    // The named guard lives until the Base call has returned, so a hook fired from within that
    // call finds insideClient above zero and is counted as a fault.
    int notifyStoreSaved() override { Inside in(this); return Base::notifyStoreSaved(); }
    int notifyStoreLoaded() override { Inside in(this); return Base::notifyStoreLoaded(); }
    int notifyStoreListed() override { Inside in(this); return Base::notifyStoreListed(); }
    // clang-format on

    std::vector<std::string> seen;
    // A depth and not a flag: when one notify call runs inside another, the inner one's end must
    // not clear the mark of the outer.
    int insideClient = 0;
    // Stays 0 as long as no hook runs within a notify call; the tests check it after a whole
    // chain.
    int hookInsideClient = 0;

private:
    struct Inside {
        explicit Inside(TRecording* r) : r(r) { ++r->insideClient; }
        ~Inside() { --r->insideClient; }
        TRecording* r;
    };
    int note(const char* what, const char* name)
    {
        if (insideClient)
            ++hookInsideClient;
        // A null name leaves the bare word, as in "listing"; otherwise the two are joined, as in
        // "loading beta".
        seen.push_back(name ? std::string(what) + " " + name : std::string(what));
        return 0;
    }
};
using CRecordCombo = TRecording<CKestaStoreComboBox>;
using CRecordControl = TRecording<CKestaStoreControl>;

class StoreControl : public ShellTest {
protected:
    // Runs inside ShellTest::SetUp() before the frame is opened, so the stores already see the
    // path below the test's root when the first window is made.
    void prepare() override { setenv("STORAGE_PATHPREF", m_root.file("/home/kesta").c_str(), 1); }
    void SetUp() override
    {
        // The base comes first because m_frame, the parent of the window created below, exists
        // only after it.
        ShellTest::SetUp();
        m_parent = new CParent;
        ASSERT_EQ(1, m_parent->createWindow(0, 60, 600, 300, 500, m_frame, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // The parent window goes while the frame it was created under still exists; the base then
        // closes the frame.
        delete m_parent;
        ShellTest::TearDown();
        unsetenv("STORAGE_PATHPREF");
    }
    // A stored document of the object under `name`.
    void stored(CStoreOBJ_base& obj, const char* name)
    {
        // The object stays valid after the save. A test that wants the combo to begin with a load
        // calls cleanup() on it first, since a valid object is only listed.
        ASSERT_EQ(0, obj.initDefault());
        ASSERT_EQ(0, obj.saveStore(name));
    }
    CRecordCombo* combo(CStoreOBJ_base* obj, char* nameBuf, size_t nameSize)
    {
        auto* c = new CRecordCombo("Profile", obj, nameBuf, nameSize);
        EXPECT_EQ(1, c->createWindow(0, 0, 600, 28, 77, m_parent, WS_VISIBLE, 0));
        // Runs the chain started by the creation, so on return the first load and the listing are
        // over and seen holds their hooks.
        settle();
        return c;
    }
    static std::vector<std::string> names(CKestaStoreComboBox* c)
    {
        auto* box = dynamic_cast<CComboBox*>(c->getChild(CKestaStoreComboBox::COMBO_ID));
        std::vector<std::string> out;
        // A missing combo box gives an empty list and not a crash, so the caller's comparison
        // fails instead.
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            out.push_back(item.text);
        }
        return out;
    }
    static std::string current(CKestaStoreComboBox* c)
    {
        auto* box = dynamic_cast<CComboBox*>(c->getChild(CKestaStoreComboBox::COMBO_ID));
        int id = -1, index = -1;
        // No box, a failed query and no selection all give the empty string, which matches no
        // profile name the tests expect.
        if (!box || box->getCurItem(&id, &index) != 0 || index < 0)
            return "";
        _QUORCTRL_COMBOBOXITEM item{};
        box->getItemByIndex(&item, index);
        return item.text;
    }
    static int indexOf(CKestaStoreComboBox* c, const std::string& name)
    {
        // The position found here doubles as the command code of a pick, which is why callers
        // first check that it is not -1.
        const auto all = names(c);
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    // The save-as keyboard while it runs: `inside` gets it once.
    void whileKeyboard(std::function<void(CSoftKBDDialog*)> inside)
    {
        // The step outlives this call: it keeps its own state.
        m_frame->onStep = [inside = std::move(inside), done = false, steps = 0]() mutable {
            // The frame calls this on each receive step, also before any dialog is up or while
            // another kind is; the cast lets only the keyboard through.
            auto* d = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
            if (d && !done) {
                // Set before the call, so a step that runs again from within inside() cannot enter
                // it a second time.
                done = true;
                inside(d);
            }
            // An emergency end: once more than 2000 steps have passed, any modal dialog still open
            // is closed with 0, so an unanswered keyboard cannot hang the test.
            if (++steps > 2000 && CWnd::getModalDialog())
                CWnd::getModalDialog()->endDialog(0, 0);
        };
    }

    CParent* m_parent = nullptr;
};

TEST_F(StoreControl, AValidObjectOnlyListsAnInvalidOneLoadsFirst)
{
    // Never initialised and given no name buffer, so the combo has to load, and the name it loads
    // is "Default".
    CKestaProfile_AdvSaveSetting fresh;
    CRecordCombo* a = combo(&fresh, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"loading Default", "loaded Default", "listing", "listed"}), a->seen);
    EXPECT_EQ((std::vector<std::string>{"Default"}), names(a));
    EXPECT_EQ("Default", current(a));
    // One command for the whole chain: the listing that follows the load sends none to the parent.
    EXPECT_EQ((std::vector<std::string>{"77 " + std::to_string(KESTA_STORE_LOADED)}), m_parent->commands);
    EXPECT_EQ(0, a->hookInsideClient);

    CKestaProfile_AdvSaveSetting valid;
    ASSERT_EQ(0, valid.initDefault());
    m_parent->commands.clear();
    // The second combo uses the same id 77 under the same parent, so the first is removed before
    // it is created.
    delete a;
    CRecordCombo* b = combo(&valid, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"listing", "listed"}), b->seen);
    EXPECT_TRUE(m_parent->commands.empty());
}

TEST_F(StoreControl, APickLoadsReselectsAndFillsTheCallersBuffer)
{
    CKestaProfile_AdvSaveSetting obj;
    stored(obj, "alpha");
    stored(obj, "beta");
    // Makes the object invalid again; without it the combo would only list and "alpha" would not
    // be loaded.
    obj.cleanup();
    char slot[64] = "alpha";
    CRecordCombo* c = combo(&obj, slot, sizeof slot);
    EXPECT_EQ("alpha", current(c)) << "the caller's name is loaded first";
    c->seen.clear();
    m_parent->commands.clear();
    const int beta = indexOf(c, "beta");
    ASSERT_GE(beta, 0);
    // For a pick the command code is the list index. The call starts only the first step, and the
    // rest of the chain waits for the message loop in settle().
    EXPECT_EQ(0, c->onCommand(CKestaStoreComboBox::COMBO_ID, static_cast<unsigned>(beta), nullptr));
    EXPECT_EQ((std::vector<std::string>{"loading beta"}), c->seen) << "one step per call";
    settle();
    EXPECT_EQ((std::vector<std::string>{"loading beta", "loaded beta", "listing", "listed"}), c->seen);
    EXPECT_STREQ("beta", slot);
    EXPECT_STREQ("beta", obj.getStoreNamePtr());
    EXPECT_EQ("beta", current(c));
    EXPECT_EQ((std::vector<std::string>{"77 " + std::to_string(KESTA_STORE_LOADED)}), m_parent->commands);
    EXPECT_EQ(0, c->hookInsideClient);
}

TEST_F(StoreControl, AShortNameSlotGetsTheNameCutAndTerminated)
{
    CKestaProfile_AdvSaveSetting obj;
    stored(obj, "alpha");
    stored(obj, "gamma-long");
    obj.cleanup();
    // Six bytes of the caller's eight: the name's first five and the zero,
    // and nothing past them.
    char slot[8] = "alpha";
    // "alpha" and its zero fill bytes 0 to 5; these two marks sit just behind the six bytes the
    // combo is told about.
    slot[6] = 'x';
    slot[7] = 'y';
    // The size passed is 6 and not sizeof slot, so "gamma-long" has room for "gamma" and the zero.
    CRecordCombo* c = combo(&obj, slot, 6);
    const int gamma = indexOf(c, "gamma-long");
    ASSERT_GE(gamma, 0);
    EXPECT_EQ(0, c->onCommand(CKestaStoreComboBox::COMBO_ID, static_cast<unsigned>(gamma), nullptr));
    settle();
    EXPECT_STREQ("gamma", slot);
    EXPECT_EQ('x', slot[6]);
    EXPECT_EQ('y', slot[7]);
    EXPECT_STREQ("gamma-long", obj.getStoreNamePtr()) << "the profile keeps its whole name";
}

TEST_F(StoreControl, DeletingTheCurrentProfileLeavesDefault)
{
    CKestaProfile_AdvSaveSetting obj;
    stored(obj, "alpha");
    stored(obj, "beta");
    char slot[64] = "beta";
    obj.cleanup();
    CRecordCombo* c = combo(&obj, slot, sizeof slot);
    ASSERT_EQ("beta", current(c));
    c->seen.clear();
    // VCLN_DELETE stands where a pick has its index; it names no profile, and the one loaded at
    // that moment, "beta", is deleted.
    EXPECT_EQ(0, c->onCommand(CKestaStoreComboBox::COMBO_ID, VCLN_DELETE, nullptr));
    settle();
    // The listing comes last, after the fall back to "Default", so the list read below no longer
    // holds the deleted name.
    EXPECT_EQ((std::vector<std::string>{"deleting beta", "deleted beta", "loading Default", "loaded Default", "listing",
                                        "listed"}),
              c->seen);
    const auto left = names(c);
    EXPECT_EQ(-1, indexOf(c, "beta")) << "the list is refreshed";
    EXPECT_NE(-1, indexOf(c, "alpha"));
    EXPECT_EQ("Default", current(c));
    EXPECT_STREQ("Default", slot);
    EXPECT_EQ(1, obj.isDefault());
}

TEST_F(StoreControl, SaveAsCancelledStartsNothingAcceptedSavesUnderTheNewName)
{
    CKestaProfile_AdvSaveSetting obj;
    char slot[64] = "";
    CRecordCombo* c = combo(&obj, slot, sizeof slot);
    c->seen.clear();
    m_parent->commands.clear();
    // Ending the keyboard with 0 counts as cancel: no hook runs and the parent hears nothing.
    whileKeyboard([](CSoftKBDDialog* d) { d->endDialog(0, 0); });
    EXPECT_EQ(0, c->onCommand(CKestaStoreComboBox::COMBO_ID, VCLN_RESERVE, nullptr));
    settle();
    EXPECT_TRUE(c->seen.empty());
    EXPECT_TRUE(m_parent->commands.empty());

    whileKeyboard([](CSoftKBDDialog* d) {
        guitest::setKeyboardText(d->getKBDControl(), "gamma 1");
        d->onKBDApply();
    });
    EXPECT_EQ(0, c->onCommand(CKestaStoreComboBox::COMBO_ID, VCLN_RESERVE, nullptr));
    // The keyboard has already run inside the call above, so its step can go before settle() runs
    // the save, load and list chain.
    m_frame->onStep = nullptr;
    settle();
    EXPECT_EQ((std::vector<std::string>{"saving gamma 1", "saved gamma 1", "loading gamma 1", "loaded gamma 1",
                                        "listing", "listed"}),
              c->seen);
    // Save and load each report once, in that order; the closing list adds no third command.
    EXPECT_EQ((std::vector<std::string>{"77 " + std::to_string(KESTA_STORE_SAVED),
                                        "77 " + std::to_string(KESTA_STORE_LOADED)}),
              m_parent->commands);
    EXPECT_EQ("gamma 1", current(c));
    EXPECT_STREQ("gamma 1", slot);
}

TEST_F(StoreControl, AFailedSaveSendsNoCompletionAndKeepsTheFlags)
{
    // The sample profile lives on the store service, which the stand-in does not serve here.
    CKestaProfile_XmlSample obj;
    ASSERT_EQ(0, obj.initDefault());
    char slot[64] = "kept";
    // Made with neither object nor name, so what is bound later comes from switchStoreOBJ() alone.
    auto* control = new CRecordControl("LoadControl", nullptr, nullptr);
    ASSERT_EQ(1, control->createWindow(0, 0, 100, 28, 78, m_parent, 0, 0));
    // A null object is refused and nothing is bound, which is why the direct step after it fails
    // as well.
    EXPECT_EQ(-1, control->switchStoreOBJ(nullptr, slot, 0, 1, 0, 0, sizeof slot));
    EXPECT_EQ(-1, control->execStoreStep(0, 1, 0, 0)) << "nothing bound";
    EXPECT_EQ(0, control->switchStoreOBJ(&obj, slot, 0, 1, 1, 0, sizeof slot));
    settle();
    EXPECT_EQ((std::vector<std::string>{"saving kept"}), control->seen);
    EXPECT_TRUE(m_parent->commands.empty());
    // Both steps stay pending: the failed save is not ticked off, and the load behind it was never
    // begun, as the single "saving kept" shows.
    EXPECT_EQ(1, control->isStepPending(1));
    EXPECT_EQ(1, control->isStepPending(2));
    EXPECT_STREQ("kept", slot);
    EXPECT_EQ(1, obj.isOBJValid());
}

TEST_F(StoreControl, TheOwnNameFollowsTheConstructionRule)
{
    CKestaProfile_AdvSaveSetting obj;
    char empty[64] = "";
    char named[64] = "mine";
    // None of these controls gets a window, so the name comes from construction alone. Each
    // temporary lives to the end of its statement, long enough for the comparison to read the
    // pointer.
    EXPECT_STREQ("Default", CKestaStoreControl("c", &obj, empty, sizeof empty).getOwnName());
    EXPECT_STREQ("mine", CKestaStoreControl("c", &obj, named, sizeof named).getOwnName());
    stored(obj, "theirs");
    // With an empty buffer the object's own store name is taken; "Default" above is what remains
    // when the object has none either.
    EXPECT_STREQ("theirs", CKestaStoreControl("c", &obj, empty, sizeof empty).getOwnName());
    EXPECT_STREQ("theirs", CKestaStoreControl("c", &obj, nullptr).getOwnName());
}

}  // namespace
