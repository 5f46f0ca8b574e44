// Child controls: the walk that creates children from a table, deletes them
// with their parent's window, and rebuilds them on request.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTrackBar.h"
#include "gui/framework/CWnd.h"

#include "kit/controls.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

// Builds windows whose children come from a callback, a record table or placeChild, then destroys
// or rebuilds them. The checks compare the C++ objects with the kit's windows, because the two
// must appear and vanish together. Object counts come from CWnd::g_iWndNumber, which is shared by
// the process and so is compared with an earlier reading.
class ChildrenTest : public FrameworkTest {};

// Walks the parent from null, which asks for the first child, until null comes back. The result is
// a snapshot in the order of creation, and its pointers are no longer valid for children deleted
// later.
std::vector<CWnd*> childrenOf(CWnd* parent)
{
    std::vector<CWnd*> out;
    for (CWnd* c = parent->getNextChild(nullptr); c; c = parent->getNextChild(c))
        out.push_back(c);
    return out;
}

TEST_F(ChildrenTest, OnceTheParentsWindowIsGoneNoChildObjectIsLeft)
{
    // Read before main exists, so main itself counts: 1 main, 3 children and 3 grandchildren make
    // the 7 expected below.
    const int before = CWnd::g_iWndNumber;
    CTestMain main("main");
    std::vector<HWND> made;
    // Runs while main's own window is being created, so the children are there when createWindow
    // returns. Handles are kept instead of object pointers because they can still be asked about
    // after the objects are gone.
    main.makeChildren = [&](CWnd* self) {
        for (int i = 0; i < 3; ++i) {
            CTestCtrl* c = addChild(self, "child", i + 1, RECT{0, 20 * i, 50, 20 * i + 15});
            made.push_back(c->getHwnd());
            made.push_back(addChild(c, "grandchild", 1, RECT{0, 0, 5, 5})->getHwnd());
        }
    };
    ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    EXPECT_EQ(before + 7, CWnd::g_iWndNumber);
    EXPECT_EQ(3u, childrenOf(&main).size());
    main.destroyWindow(0);
    // The one object left is main, which lives on the stack; destroying its window deletes the
    // children but not main itself.
    EXPECT_EQ(before + 1, CWnd::g_iWndNumber);
    for (HWND h : made)
        EXPECT_FALSE(IsWindow(h));
}

TEST_F(ChildrenTest, ARebuildKeepsAStorageBoxAndMakesTheOthersAgain)
{
    CTestMain main("main");
    // Captured by reference, so that the callback, which runs again on a rebuild, sees that the
    // box exists and does not add a second one.
    CTestCtrl* storage = nullptr;
    main.makeChildren = [&](CWnd* self) {
        // The storage box survives rebuilds; it is made once.
        if (!storage) {
            storage = addChild(self, "storage", 1, RECT{0, 0, 50, 20});
            // This flag is what makes the ordinary rebuild pass the box over.
            storage->storage = 1;
        }
        addChild(self, "b", 2, RECT{0, 30, 50, 50});
        addChild(self, "c", 3, RECT{0, 60, 50, 80});
    };
    ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    std::vector<CWnd*> first = childrenOf(&main);
    ASSERT_EQ(3u, first.size());
    const HWND storageWnd = storage->getHwnd();
    // The handles must be taken now: the rebuild deletes b and c, and the pointers in first no
    // longer lead to live objects.
    const HWND oldB = first[1]->getHwnd(), oldC = first[2]->getHwnd();
    const int objects = CWnd::g_iWndNumber;

    // A posted message waits in the queue, so nothing is rebuilt until the pump on the next line.
    ASSERT_EQ(0, PostMessage(main.getHwnd(), MSG_RECREATECHILD, 0, 0));  // what recreateChild(0) posts
    kit_test_pump();
    std::vector<CWnd*> rebuilt = childrenOf(&main);
    ASSERT_EQ(3u, rebuilt.size());
    // Both the object and its window must be the same as before; an equal name would not show that
    // the box survived.
    EXPECT_EQ(storage, rebuilt[0]);
    EXPECT_EQ(storageWnd, storage->getHwnd());
    EXPECT_FALSE(IsWindow(oldB));
    EXPECT_FALSE(IsWindow(oldC));
    EXPECT_STREQ("b", rebuilt[1]->getName());
    EXPECT_STREQ("c", rebuilt[2]->getName());
    // Two objects were deleted and two made, so the total is unchanged.
    EXPECT_EQ(objects, CWnd::g_iWndNumber);

    // Deleting all takes the storage box too.
    storage = nullptr;
    // The 1 in LPARAM asks for the storage box to go as well. The pointer was cleared just before
    // so that the callback makes a new box, which keeps the number of children at 3. The message
    // is sent, not posted, so the work is done when the call returns.
    SendMessage(main.getHwnd(), MSG_RECREATECHILD, 0, 1);
    EXPECT_FALSE(IsWindow(storageWnd));
    EXPECT_EQ(3u, childrenOf(&main).size());
    EXPECT_EQ(objects, CWnd::g_iWndNumber);
}

// A control class whose procedure records the 2089 the object hands on.
std::vector<LPARAM> g_handedOn;

TEST_F(ChildrenTest, DeletingNothingStillHandsTheMessageToTheKitProcedure)
{
    WNDCLASS cls{};
    cls.spClassName = "deleterec";
    // A window procedure is a plain function pointer, so the lambda can capture nothing and has to
    // record into a variable outside the test.
    cls.WinProc = [](HWND h, int m, WPARAM w, LPARAM l) -> int {
        if (m == MSG_CPLUSPLUS_DELETECHILD)
            g_handedOn.push_back(l);
        return DefaultControlProc(h, m, w, l);
    };
    // The class must be registered before the box below asks for a window of it.
    ASSERT_EQ(ERR_OK, AddNewControlClass(&cls));
    std::unique_ptr<CTestMain> main(new CTestMain("main"));
    ASSERT_EQ(1, main->createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    auto* box = new CTestCtrl("box", "deleterec");
    ASSERT_EQ(1, box->createWindow(0, 0, 100, 50, 1, main.get(), WS_VISIBLE, 0));
    CTestCtrl* kept = addChild(box, "kept", 1, RECT{0, 0, 10, 10});
    // With its only child marked as storage, the delete message finds nothing it may remove.
    kept->storage = 1;
    g_handedOn.clear();
    SendMessage(box->getHwnd(), MSG_CPLUSPLUS_DELETECHILD, 0, 0);
    EXPECT_EQ(kept, box->getNextChild(nullptr));
    // Exactly one entry, with the LPARAM that was sent: the object passed the message on to the
    // class procedure even though no child was deleted.
    EXPECT_EQ(std::vector<LPARAM>{0}, g_handedOn);
    EXPECT_EQ(1, box->isNeedRecreate(nullptr));  // not a live object
    EXPECT_EQ(0, box->isNeedRecreate(kept));
}

TEST_F(ChildrenTest, RecordsThatMakeNoChildAreSkipped)
{
    // Two records that yield no object, each for a different class name. Neither makes the
    // creation of the parent fail.
    const _QUOR_CTRLDATA table[] = {
        {"quortabcontrol", WS_VISIBLE, 0, 0, 50, 20, 1, "tabs", nullptr, nullptr, 0, nullptr},
        {"nosuchclass", WS_VISIBLE, 0, 30, 50, 20, 2, "x", nullptr, nullptr, 0, nullptr},
    };
    CTestMain main("main", 2, table);
    ASSERT_EQ(2, main.getControlCount());
    ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    EXPECT_TRUE(childrenOf(&main).empty());
    // Asks the kit as well, so that a window left behind without an object would be noticed.
    EXPECT_EQ(0u, GetNextChild(main.getHwnd(), 0));
    // The count claims two records but the table is null; the call answers 0 and reads nothing.
    EXPECT_EQ(0, main.createChildWindows(2, nullptr));
    EXPECT_TRUE(childrenOf(&main).empty());
}

// A control that notes its own deletion.
class CNotedCtrl : public CTestCtrl {
public:
    // The flag belongs to the test and must outlive the control, since the destructor writes
    // through this pointer.
    CNotedCtrl(const char* kitClass, bool* deleted) : CTestCtrl("noted", kitClass), m_deleted(deleted) {}
    ~CNotedCtrl() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST_F(ChildrenTest, APlacedChildCoversTheClientAreaLessItsBottomMargin)
{
    CTestMain main("main");
    ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    RECT client{0, 0, 0, 0};
    main.getClientRect(&client);
    bool deleted = false;
    auto* child = new CNotedCtrl("static", &deleted);
    // The last argument is the strip left free at the bottom: the child gets the full client width
    // and the client height less 30.
    ASSERT_EQ(0, main.placeChild(child, 7, WS_VISIBLE, 30));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(child, main.getChild(7));
    RECT rc{0, 0, 0, 0};
    // This rectangle is in screen coordinates, so the checks compare sizes and not positions.
    GetWindowRect(child->getHwnd(), &rc);
    EXPECT_EQ(client.right - client.left, rc.right - rc.left);
    EXPECT_EQ(client.bottom - client.top - 30, rc.bottom - rc.top);
    // A placed child belongs to its parent, so the test never deletes it and expects the flag to
    // be set here.
    main.destroyWindow(0);
    EXPECT_TRUE(deleted);
}

TEST_F(ChildrenTest, AChildWhoseWindowCannotBeMadeIsDeletedWhenPlaced)
{
    CTestMain main("main");
    ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
    bool deleted = false;
    // placeChild takes over the object even when it fails: it deletes the child and answers -1, so
    // the caller must neither use nor delete it afterwards.
    EXPECT_EQ(-1, main.placeChild(new CNotedCtrl("nosuchclass", &deleted), 7));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(nullptr, main.getChild(7));
    EXPECT_EQ(-1, main.placeChild(nullptr, 8));
}

TEST_F(ChildrenTest, EachEditClassMakesAnEditOfItsType)
{
    const struct {
        const char* name;
        int32_t mode;
    } rows[] = {
        {"quorsledit", 1},    {"quormledit", 2},          {"quoripedit", 3},        {"quoripv6edit", 4},
        {"quormacedit", 5},   {"quorbinedit", 6},         {"quorhexedit", 7},       {"quornumedit", 8},
        {"quorfloatedit", 9}, {"quorusernameedit", 10},   {"quorpasswordedit", 11}, {"quorenctextdedit", 12},
        {"quorurledit", 13},  {"quorscientificedit", 16},
    };
    // The 3 and 6 differ so that the checks can tell which one arrives; the 6 is the one that
    // turns up as the upper limit.
    _QUORCTRL_EDITLIMITS limits{{3, 6}};
    _QUORCTRL_EDITITEM items[] = {{"a"}, {"b"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const _QUOR_CTRLDATA table[] = {
            {r.name, WS_VISIBLE, 0, 0, 100, 30, 9, "text", "keyboard title", &limits, 2, items},
        };
        // A new parent for each row, so that its first child is the edit under test.
        CTestMain main("main", 1, table);
        ASSERT_EQ(1, main.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0));
        CWnd* made = main.getNextChild(nullptr);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(1, made->isEdit());
        // All the names lead to the same kit class. The type survives only as the mode in the
        // window's additional data, which is why that is read below.
        EXPECT_STREQ("quoredit1", static_cast<CControlWnd*>(made)->getClassName());
        EXPECT_EQ(9, made->getID());
        char caption[16] = "";
        made->getCaption(caption, sizeof caption);
        EXPECT_STREQ("text", caption);
        const auto* data = reinterpret_cast<const QUOREDIT_DWADDDATA*>(GetWindowAdditionalData(made->getHwnd()));
        ASSERT_NE(nullptr, data);
        EXPECT_EQ(r.mode, data->mode);
        EXPECT_STREQ("keyboard title", data->title) << "the second text is the keyboard's title";
        EXPECT_EQ(2, data->itemCount);
        // The modes listed here take no length from the limits and keep maxLength at 0; the others
        // get the 6.
        const bool lengths = r.mode != 3 && r.mode != 4 && r.mode != 5 && r.mode != 8 && r.mode != 9 && r.mode != 16;
        EXPECT_EQ(lengths ? 6 : 0, data->maxLength);
        // Mode 8 takes the 6 as its largest number. Mode 6 turns it into the largest value of six
        // binary digits, 2 to the 6th less 1, which is 63. The rest keep 0.
        EXPECT_EQ(r.mode == 8 ? 6 : r.mode == 6 ? 63 : 0, data->intMax);
    }
}

// Built on the screen fixture because the tab colours of the skin buttons can only be checked in a
// screenshot.
class ChildRows : public ScreenTest {};

TEST_F(ChildRows, EachControlClassMakesItsWrapper)
{
    // What a record's extra data points to depends on its class: a button structure, a spin box
    // structure or, for the label, the image name itself. Records without it test the defaults.
    _QUORCTRL_BUTTONDATA pushImage{"RCTB_BUTTONGREEN_3states.png", 0};
    _QUORCTRL_BUTTONDATA skinTab{nullptr, 0x07E0};
    _QUORCTRL_SPINBOXDATA three{3};
    char labelImage[] = "MISC_LEDL_4states.png";
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", WS_VISIBLE, 0, 0, 80, 20, 1, "label", nullptr, labelImage, 0, nullptr},
        {"pushbutton", WS_VISIBLE, 0, 30, 120, 40, 2, "push", nullptr, &pushImage, 0, nullptr},
        {"vcheckbox", WS_VISIBLE, 0, 80, 120, 30, 3, "check", nullptr, nullptr, 0, nullptr},
        {"vradiobox", WS_VISIBLE, 0, 120, 120, 30, 4, "radio", nullptr, nullptr, 0, nullptr},
        {"skinbutton", WS_VISIBLE, 130, 0, 250, 80, 5, "", nullptr, &skinTab, 0, nullptr},
        {"skinbutton", WS_VISIBLE, 130, 90, 250, 80, 6, "", nullptr, nullptr, 0, nullptr},
        {"hspinbox", WS_VISIBLE, 0, 160, 200, 30, 7, "Page %d of %d", nullptr, &three, 0, nullptr},
        {"hspinbox", WS_VISIBLE, 0, 200, 200, 30, 8, "Page %d of %d", nullptr, nullptr, 0, nullptr},
        {"progressbar", WS_VISIBLE, 210, 200, 180, 30, 9, "", nullptr, nullptr, 0, nullptr},
    };
    const int n = static_cast<int>(sizeof table / sizeof table[0]);
    CTestMain page("page", n, table);
    ASSERT_EQ(1, page.createWindow(0, 0, 400, 240, 1, nullptr, WS_VISIBLE, 0));
    std::vector<CWnd*> made = childrenOf(&page);
    // The checks below index by table row, so a missing child has to end the test here.
    ASSERT_EQ(static_cast<size_t>(n), made.size());
    const char* const kitClasses[] = {"quorstatic1", "vbasebutton", "vcheckbox", "vradiobox",   "vskinbutton",
                                      "vskinbutton", "vhspinbox",   "vhspinbox", "vprogressbar"};
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(table[i].szClassName);
        EXPECT_STREQ(kitClasses[i], static_cast<CControlWnd*>(made[static_cast<size_t>(i)])->getClassName());
        EXPECT_EQ(table[i].id, made[static_cast<size_t>(i)]->getID());
    }
    EXPECT_EQ(1, made[0]->isStatic());
    EXPECT_STREQ("MISC_LEDL_4states.png", static_cast<CStatic*>(made[0])->getImageName());
    EXPECT_EQ(1, made[1]->isPushButton());
    EXPECT_STREQ("RCTB_BUTTONGREEN_3states.png", static_cast<CPushButton*>(made[1])->getIconName());
    EXPECT_EQ(1, made[2]->isCheckBox());
    EXPECT_EQ(1, made[3]->isRadioBox());
    EXPECT_EQ(1, made[4]->isSkinButton());
    EXPECT_EQ(1, made[8]->isProgressBar());
    int size = 0;
    EXPECT_EQ(0, static_cast<CHorizSpinBox*>(made[6])->getSize(&size));
    EXPECT_EQ(3, size);
    EXPECT_EQ(0, static_cast<CHorizSpinBox*>(made[7])->getSize(&size));
    EXPECT_EQ(1, size) << "one position without extra data";
    // The skin buttons' tabs: the record's colour, else 31.
    guitest::CShot s = shot();
    // Both samples lie 40 pixels in and 4 down from the corner of their button: 170, 4 for the one
    // at 130, 0 and 170, 94 for the one at 130, 90.
    EXPECT_EQ(guitest::rgbOf(0x07E0), s.at(130 + 40, 4));
    EXPECT_EQ(guitest::rgbOf(31), s.at(130 + 40, 94));
}

TEST_F(ChildRows, ComboBoxClockAndTrackBarRows)
{
    // A null text means that the combo box lacks that action. "Delete" is given, so enableDel
    // succeeds, while enableAdd answers -1.
    _QUORCTRL_COMBOBOXDATA texts{{nullptr, nullptr, "Delete", "Save", nullptr}};
    _QUORCTRL_COMBOBOXITEM items[] = {{4, "four"}, {9, "nine"}};
    _QUORCTRL_SPINBOXDATA range{7};  // extra data a track bar ignores
    const _QUOR_CTRLDATA table[] = {
        {"vcombobox", WS_VISIBLE, 0, 0, 200, 30, 1, "not the caption", "Profiles", &texts, 2, items},
        {"vcombobox", WS_VISIBLE, 0, 40, 200, 30, 2, "", "bare", nullptr, 0, nullptr},
        {"progressclock", WS_VISIBLE, 210, 0, 30, 30, 3, "", nullptr, nullptr, 0, nullptr},
        {"trackbar", WS_VISIBLE, 0, 80, 200, 20, 4, "", nullptr, &range, 0, nullptr},
    };
    CTestMain page("page", 4, table);
    ASSERT_EQ(1, page.createWindow(0, 0, 400, 240, 1, nullptr, WS_VISIBLE, 0));
    std::vector<CWnd*> made = childrenOf(&page);
    ASSERT_EQ(4u, made.size()) << "the track bar's createWindow answers 0 on success and it stays";
    const char* const kitClasses[] = {"vcombobox1", "vcombobox1", "quorstatic1", "trackbar"};
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(table[i].szClassName);
        EXPECT_STREQ(kitClasses[i], static_cast<CControlWnd*>(made[i])->getClassName());
        EXPECT_EQ(table[i].id, made[i]->getID());
    }
    auto* combo = static_cast<CComboBox*>(made[0]);
    ASSERT_EQ(1, combo->isComboBox());
    char caption[32];
    combo->getCaption(caption, sizeof caption);
    EXPECT_STREQ("Profiles", caption) << "the second text";
    EXPECT_EQ(2, combo->getCount());
    EXPECT_EQ(0, combo->enableDel(1));
    EXPECT_EQ(-1, combo->enableAdd(1));
    EXPECT_EQ(-1, static_cast<CComboBox*>(made[1])->enableSave(1)) << "no texts without extra data";
    auto* clock = static_cast<CProgressClock*>(made[2]);
    ASSERT_EQ(1, clock->isProgressClock());
    EXPECT_EQ(5, clock->getInterval());
    // The timer carries the id of the control, here 3 from the record, and is installed even
    // though the clock is not running.
    EXPECT_EQ(1, clock->isTimerInstalled(3));
    // Five ticks are one full interval, enough to move a running clock on by one frame.
    kit_test_advance_ticks(5);
    kit_test_pump();
    EXPECT_EQ(0, clock->getFrame()) << "not running";
    auto* bar = static_cast<CTrackBar*>(made[3]);
    ASSERT_EQ(1, bar->isTrackBar());
    EXPECT_EQ(0, SendMessage(bar->getHwnd(), TBM_GETMIN, 0, 0));
    // The record's 7 leaves no trace: the bar keeps the range 0 to 100.
    EXPECT_EQ(100, SendMessage(bar->getHwnd(), TBM_GETMAX, 0, 0));
}

}  // namespace
