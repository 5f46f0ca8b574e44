// Control tables: the class-name table and the deep copy of a record, one row
// per copy rule. The sanitizer build checks that nothing leaks or is freed
// twice.
#include "gui/framework/CWnd.h"
#include "gui/framework/UIFramework.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ControlTable, ClassNamesAreFoundByTheirWholeText)
{
    const char* const names[] = {
        "quorstatic",       "pushbutton",       "vcheckbox",        "vradiobox",     "skinbutton",
        "vcombobox",        "hspinbox",         "progressbar",      "progressclock", "trackbar",
        "quortabcontrol",   "quorsledit",       "quormledit",       "quoripedit",    "quoripv6edit",
        "quormacedit",      "quorbinedit",      "quorhexedit",      "quornumedit",   "quorfloatedit",
        "quorusernameedit", "quorpasswordedit", "quorenctextdedit", "quorurledit",   "quorscientificedit"};
    ASSERT_EQ(QUOR_CTRL_CLASSES, int(sizeof names / sizeof names[0]));
    for (int i = 0; i < QUOR_CTRL_CLASSES; ++i) {
        SCOPED_TRACE(names[i]);
        std::string own = names[i];  // another copy of the text
        EXPECT_EQ(g_szQuorCtrlClasses[i], findQuorCtrlClass(own.c_str()));
    }
    for (const char* other : {"QuorStatic", "quorstatic ", "quor", "", "static"})
        EXPECT_EQ(nullptr, findQuorCtrlClass(other)) << other;
    EXPECT_EQ(nullptr, findQuorCtrlClass(nullptr));
}

// Texts of a source table that the test changes after copying.
struct CSource {
    char caption[8] = "cap";
    char second[8] = "two";
    char image[16] = "img.png";
    char empty[1] = "";
    char item[3][8] = {"a", "b", "c"};
    _QUORCTRL_BUTTONDATA button{image, 42};
    _QUORCTRL_COMBOBOXDATA combo{{image, nullptr, item[0], nullptr, item[1]}};
    _QUORCTRL_EDITLIMITS limits{{2, 8}};
    _QUORCTRL_SPINBOXDATA spin{7};
    _QUORCTRL_TABCONTROLITEM tabs[2] = {{1, item[0], -1}, {2, nullptr, -1}};
    _QUORCTRL_COMBOBOXITEM comboItems[3] = {{10, item[0]}, {11, item[1]}, {12, nullptr}};
    _QUORCTRL_EDITITEM editItems[2] = {{item[2]}, {nullptr}};
    void scribble()
    {
        std::memset(caption, 'x', sizeof caption - 1);
        std::memset(second, 'x', sizeof second - 1);
        std::memset(image, 'x', sizeof image - 1);
        for (auto& t : item)
            std::memset(t, 'x', sizeof t - 1);
    }
};

_QUOR_CTRLDATA record(const char* cls, const CSource& s, void* extra, int32_t n, void* items)
{
    return _QUOR_CTRLDATA{cls, 0x08000000u, 1, 2, 3, 4, 99, s.caption, s.second, extra, n, items};
}

TEST(ControlTable, EachClassKeepsOnlyWhatItsControlReads)
{
    struct Case {
        const char* cls;
        enum { NONE, SAME_TEXT, BUTTON, COMBO, SPIN, LIMITS } extra;
        enum { NO_ITEMS, TABS, COMBO_ITEMS, EDIT_ITEMS } items;
        void* (*extraOf)(CSource&);
        void* (*itemsOf)(CSource&);
        int32_t n;
    };
    auto button = [](CSource& s) -> void* { return &s.button; };
    auto image = [](CSource& s) -> void* { return s.image; };
    auto empty = [](CSource& s) -> void* { return s.empty; };
    auto combo = [](CSource& s) -> void* { return &s.combo; };
    auto spin = [](CSource& s) -> void* { return &s.spin; };
    auto limits = [](CSource& s) -> void* { return &s.limits; };
    auto tabs = [](CSource& s) -> void* { return s.tabs; };
    auto comboItems = [](CSource& s) -> void* { return s.comboItems; };
    auto editItems = [](CSource& s) -> void* { return s.editItems; };
    const Case cases[] = {
        {"trackbar", Case::NONE, Case::NO_ITEMS, limits, tabs, 2},
        {"quorstatic", Case::SAME_TEXT, Case::NO_ITEMS, image, tabs, 2},
        {"quorstatic", Case::NONE, Case::NO_ITEMS, empty, nullptr, 0},
        {"pushbutton", Case::BUTTON, Case::NO_ITEMS, button, nullptr, 0},
        {"skinbutton", Case::BUTTON, Case::NO_ITEMS, button, nullptr, 0},
        {"vcombobox", Case::COMBO, Case::COMBO_ITEMS, combo, comboItems, 3},
        {"hspinbox", Case::SPIN, Case::NO_ITEMS, spin, nullptr, 0},
        {"quorsledit", Case::LIMITS, Case::EDIT_ITEMS, limits, editItems, 2},
        {"quorscientificedit", Case::LIMITS, Case::EDIT_ITEMS, limits, editItems, 2},
        {"quoripedit", Case::NONE, Case::EDIT_ITEMS, limits, editItems, 2},
        {"quormacedit", Case::NONE, Case::EDIT_ITEMS, limits, editItems, 2},
        {"quortabcontrol", Case::NONE, Case::TABS, button, tabs, 2},
        {"vcheckbox", Case::NONE, Case::NO_ITEMS, image, comboItems, 3},
        {"quorsledit", Case::LIMITS, Case::NO_ITEMS, limits, editItems, 0},  // count 0: no items
        {"quorsledit", Case::LIMITS, Case::NO_ITEMS, limits, nullptr, 2},    // no item pointer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " with " + std::to_string(c.n) + " items");
        CSource src;
        _QUOR_CTRLDATA from = record(c.cls, src, c.extraOf(src), c.n, c.itemsOf ? c.itemsOf(src) : nullptr);
        _QUOR_CTRLDATA copy;
        initQuorCtrlData(&copy, &from);
        src.scribble();  // the copy owns everything it holds

        EXPECT_EQ(findQuorCtrlClass(c.cls), copy.szClassName);
        EXPECT_EQ(0x08000000u, copy.dwStyle);
        EXPECT_EQ(1, copy.x);
        EXPECT_EQ(2, copy.y);
        EXPECT_EQ(3, copy.w);
        EXPECT_EQ(4, copy.h);
        EXPECT_EQ(99, copy.id);
        EXPECT_STREQ("cap", copy.szCaption);
        EXPECT_STREQ("two", copy.szCaption2);
        switch (c.extra) {
        case Case::NONE: EXPECT_EQ(nullptr, copy.pExtraData); break;
        case Case::SAME_TEXT: EXPECT_STREQ("img.png", static_cast<const char*>(copy.pExtraData)); break;
        case Case::BUTTON: {
            auto* b = static_cast<_QUORCTRL_BUTTONDATA*>(copy.pExtraData);
            ASSERT_NE(nullptr, b);
            EXPECT_STREQ("img.png", b->szImage);
            EXPECT_EQ(42, b->value);
            break;
        }
        case Case::COMBO: {
            auto* t = static_cast<_QUORCTRL_COMBOBOXDATA*>(copy.pExtraData);
            ASSERT_NE(nullptr, t);
            EXPECT_STREQ("img.png", t->szTexts[0]);
            EXPECT_EQ(nullptr, t->szTexts[1]);
            EXPECT_STREQ("a", t->szTexts[2]);
            EXPECT_EQ(nullptr, t->szTexts[3]);
            EXPECT_STREQ("b", t->szTexts[4]);
            break;
        }
        case Case::SPIN:
            ASSERT_NE(nullptr, copy.pExtraData);
            EXPECT_EQ(7, static_cast<_QUORCTRL_SPINBOXDATA*>(copy.pExtraData)->value);
            break;
        case Case::LIMITS: {
            auto* l = static_cast<_QUORCTRL_EDITLIMITS*>(copy.pExtraData);
            ASSERT_NE(nullptr, l);
            EXPECT_EQ(2, l->limits[0]);
            EXPECT_EQ(8, l->limits[1]);
            break;
        }
        }
        switch (c.items) {
        case Case::NO_ITEMS:
            EXPECT_EQ(0, copy.nItems);
            EXPECT_EQ(nullptr, copy.pItems);
            break;
        case Case::TABS: {
            ASSERT_EQ(2, copy.nItems);
            auto* t = static_cast<_QUORCTRL_TABCONTROLITEM*>(copy.pItems);
            EXPECT_EQ(1, t[0].id);
            EXPECT_STREQ("a", t[0].text);
            EXPECT_EQ(-1, t[0].data);
            EXPECT_EQ(2, t[1].id);
            EXPECT_EQ(nullptr, t[1].text);
            break;
        }
        case Case::COMBO_ITEMS: {
            ASSERT_EQ(3, copy.nItems);
            auto* t = static_cast<_QUORCTRL_COMBOBOXITEM*>(copy.pItems);
            EXPECT_EQ(10, t[0].id);
            EXPECT_STREQ("a", t[0].text);
            EXPECT_STREQ("b", t[1].text);
            EXPECT_EQ(12, t[2].id);
            EXPECT_EQ(nullptr, t[2].text);
            break;
        }
        case Case::EDIT_ITEMS: {
            ASSERT_EQ(2, copy.nItems);
            auto* t = static_cast<_QUORCTRL_EDITITEM*>(copy.pItems);
            EXPECT_STREQ("c", t[0].text);
            EXPECT_EQ(nullptr, t[1].text);
            break;
        }
        }
        freeQuorCtrlData(&copy);
        // The class name is the shared table entry, never freed.
        EXPECT_STREQ(c.cls, findQuorCtrlClass(c.cls));
    }
}

TEST(ControlTable, AnUnknownClassGivesAClearedRecordThatFreesNothing)
{
    CSource src;
    for (const char* cls : {"label", "QUORSTATIC", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(cls ? cls : "(null)");
        _QUOR_CTRLDATA from = record(cls, src, &src.button, 2, src.tabs);
        _QUOR_CTRLDATA copy;
        std::memset(&copy, 0x5A, sizeof copy);
        initQuorCtrlData(&copy, &from);
        EXPECT_EQ(nullptr, copy.szClassName);
        EXPECT_EQ(nullptr, copy.szCaption);
        EXPECT_EQ(nullptr, copy.pExtraData);
        EXPECT_EQ(nullptr, copy.pItems);
        EXPECT_EQ(0, copy.nItems);
        EXPECT_EQ(0, copy.id);
        freeQuorCtrlData(&copy);
    }
}

TEST(ControlTable, AWindowObjectOwnsItsCopyOfATableOnTheCallersStack)
{
    CSource src;
    std::string name = "label";
    _QUOR_CTRLDATA table[3] = {record("quorstatic", src, src.image, 0, nullptr),
                               record("nosuchclass", src, nullptr, 0, nullptr),
                               record("vcombobox", src, &src.combo, 3, src.comboItems)};
    CWnd owner("owner");
    ASSERT_EQ(1, owner.initControls(1, 3, table));
    src.scribble();
    ASSERT_EQ(3, owner.getControlCount());
    const _QUOR_CTRLDATA* copy = owner.getControls();
    EXPECT_NE(table, copy);
    EXPECT_STREQ("img.png", static_cast<const char*>(copy[0].pExtraData));
    EXPECT_EQ(nullptr, copy[1].szClassName);
    EXPECT_EQ(3, copy[2].nItems);
    // A second table replaces the first; the object's destruction frees the last.
    ASSERT_EQ(1, owner.initControls(1, 1, table));
    EXPECT_EQ(1, owner.getControlCount());
    // Without the copy flag the caller's table is used as it is.
    ASSERT_EQ(1, owner.initControls(0, 3, table));
    EXPECT_EQ(table, owner.getControls());
    // A count without a table fails and leaves none.
    EXPECT_EQ(0, owner.initControls(1, 2, nullptr));
    EXPECT_EQ(0, owner.getControlCount());
    EXPECT_EQ(1, owner.initControls(1, 0, nullptr));
    ASSERT_EQ(1, owner.initControls(1, 3, table));
}

}  // namespace
