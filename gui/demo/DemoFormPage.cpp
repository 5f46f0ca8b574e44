/*
 * Runs a form whose controls come from a table, with two labels that repeat what the combo box and
 * the track bar report. onInitChild() gives the controls their first state and sets both labels to
 * match. After that onCommand() keeps them in step, reading code as an item id, a row notification
 * or a position, depending on the control that sent it.
 */
#include "gui/demo/DemoFormPage.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTrackBar.h"

#include <cstdio>

namespace {

enum : int { ID_COMBO = 401, ID_CHOICE, ID_CLOCK, ID_TRACK, ID_TRACKPOS };

constexpr int kItems = 20;
const char* const kNames[kItems] = {"Profile 1",  "Profile 2",  "Profile 3",  "Profile 4",  "Profile 5",
                                    "Profile 6",  "Profile 7",  "Profile 8",  "Profile 9",  "Profile 10",
                                    "Profile 11", "Profile 12", "Profile 13", "Profile 14", "Profile 15",
                                    "Profile 16", "Profile 17", "Profile 18", "Profile 19", "Profile 20"};

// Fills the array that kControls hands to the combo box. Ids start at 1, so id n belongs to
// kNames[n - 1], which onCommand() relies on.
struct SComboItems {
    _QUORCTRL_COMBOBOXITEM items[kItems];
    SComboItems()
    {
        for (int i = 0; i < kItems; ++i)
            items[i] = {i + 1, kNames[i]};
    }
};
SComboItems g_items;
_QUORCTRL_COMBOBOXDATA g_comboTexts{{nullptr, nullptr, "Delete", "Save", nullptr}};

const DWORD kLabel = WS_VISIBLE | CStatic::STATIC_BLUEONWHITE | QSS_LEFT;

const _QUOR_CTRLDATA kControls[] = {
    {"quorstatic", kLabel, 10, 10, 200, 30, 501, "Stored profile:", nullptr, nullptr, 0, nullptr},
    {"vcombobox", WS_VISIBLE, 220, 10, 240, 30, ID_COMBO, "", "Stored profiles", &g_comboTexts, kItems, g_items.items},
    {"quorstatic", kLabel, 220, 50, 400, 30, ID_CHOICE, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel, 10, 110, 200, 30, 502, "Busy:", nullptr, nullptr, 0, nullptr},
    {"progressclock", WS_VISIBLE, 220, 100, 50, 50, ID_CLOCK, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel, 10, 180, 200, 30, 503, "Level:", nullptr, nullptr, 0, nullptr},
    {"trackbar", WS_VISIBLE, 220, 180, 300, 30, ID_TRACK, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel, 540, 180, 100, 30, ID_TRACKPOS, "", nullptr, nullptr, 0, nullptr},
};

// The label must not be null; both callers test it first.
void showChoice(CStatic* label, const char* what)
{
    char text[96];
    std::snprintf(text, sizeof text, "Chosen: %s", what);
    label->setCaption(text);
}

}  // namespace

CDemoFormPage::CDemoFormPage() : CMainPage("form", sizeof kControls / sizeof kControls[0], kControls) {}

int CDemoFormPage::onInitChild()
{
    CMainPage::onInitChild();
    if (auto* combo = static_cast<CComboBox*>(getChild(ID_COMBO)))
        combo->setCurItemByIndex(0);
    // The name has to match the index chosen for the combo box above, here 0 for both.
    if (auto* choice = static_cast<CStatic*>(getChild(ID_CHOICE)))
        showChoice(choice, kNames[0]);
    if (auto* clock = static_cast<CProgressClock*>(getChild(ID_CLOCK)))
        clock->setProgressState(1, 1);
    if (auto* track = static_cast<CTrackBar*>(getChild(ID_TRACK)))
        track->setPos(40);
    // Called directly so that the label reads 40 % from the start, whether or not setPos() sends a
    // command.
    onCommand(ID_TRACK, 40, nullptr);
    return 0;
}

int CDemoFormPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    auto* choice = static_cast<CStatic*>(getChild(ID_CHOICE));
    switch (id) {
    case ID_COMBO:
        if (auto* combo = static_cast<CComboBox*>(getChild(ID_COMBO)); combo && choice) {
            // The delete and save codes are tested first, so that they are not taken for item ids.
            // Any other code must be accepted by the combo box and lie in 1 to 20 before it picks
            // a name: 7 gives kNames[6], Profile 7.
            if (code == VCLN_DELETE)
                showChoice(choice, "the delete row");
            else if (code == VCLN_SAVE)
                showChoice(choice, "the save row");
            else if (combo->setCurItemById(static_cast<int>(code)) == 0 && code >= 1 && code <= kItems)
                showChoice(choice, kNames[code - 1]);
        }
        return 0;
    case ID_TRACK:
        if (auto* pos = static_cast<CStatic*>(getChild(ID_TRACKPOS))) {
            // The largest 32-bit position has 10 digits, so with the space, the percent sign and
            // the final zero 13 bytes are used at most.
            char text[16];
            std::snprintf(text, sizeof text, "%u %%", code);
            pos->setCaption(text);
        }
        return 0;
    default: return CMainPage::onCommand(id, code, sender);
    }
}
