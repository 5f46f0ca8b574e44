/*
 * Shows the own controls and plays the owner's part for them. The table handed to the CMainPage
 * constructor describes the fixed controls; onCreateChild adds the LEDs, their labels and the text
 * view by hand, and onInitChild sets the starting states and the timer. onCommand answers taps by
 * setting controls, changing the page or posting to the frame, while onTimer drives both progress
 * bars from one count. Controls are looked up by id and cast unchecked, so an id must keep the
 * class its handler expects.
 */
#include "gui/demo/DemoPage.h"

#include "gui/demo/DemoInputPage.h"

#include "gui/demo/DemoEditPage.h"
#include "gui/demo/DemoFormPage.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CProgressBar.h"
#include "gui/framework/CRadioBox.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTextView.h"
#include "gui/framework/CVLEDControl.h"

#include <cstdio>
#include <initializer_list>

namespace {

enum : int {
    ID_DIALOGS = 301,
    ID_IMAGEBUTTON,
    ID_CHECK,
    ID_RADIO_ONE,
    ID_RADIO_TWO,
    ID_SKIN,
    ID_SPIN,
    ID_SHEET,
    ID_PROGRESS,
    ID_PERCENT,
    ID_TEXTVIEW,
    ID_INPUT,
    ID_FORM,
    ID_EDITS,
    // The LED of state n is 320 + n and its label 330 + n, so 320 to 325 and 330 to 335 are taken.
    // The table's fixed labels use 201 to 210.
    ID_LEDS = 320,  // and up: the LEDs, then their labels
};

// Sets both the spin box's count and the size of the name list in onCommand. The captions spell
// out "of four", so they have to change along with it.
constexpr int kSheets = 4;
constexpr int kTimer = 1;

const DWORD kLabel = WS_VISIBLE | CStatic::STATIC_BLUEONWHITE;
// The control table stores the addresses of these three structures, so they have static storage
// and stay valid however often the page is made.
_QUORCTRL_BUTTONDATA g_imageButton{"RCTB_BUTTONGREEN_3states.png", 0};
_QUORCTRL_BUTTONDATA g_skin{"MAIN_Setup_ntb.png", 0xF800};
_QUORCTRL_SPINBOXDATA g_sheets{kSheets};

// The page's table: each row made by the control-table factory.
const _QUOR_CTRLDATA kControls[] = {
    {"quorstatic", kLabel | QSS_LEFT | QSS_TOP, 10, 10, 110, 36, 201, "left, top", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_CENTER | QSS_TOP, 124, 10, 110, 36, 202, "centre, top", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_RIGHT | QSS_TOP, 238, 10, 110, 36, 203, "right, top", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_LEFT, 10, 50, 110, 36, 204, "left", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_CENTER, 124, 50, 110, 36, 205, "centre", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_RIGHT, 238, 50, 110, 36, 206, "right", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_LEFT | QSS_BOTTOM, 10, 90, 110, 36, 207, "left, bottom", nullptr, nullptr, 0, nullptr},
    {"quorstatic", kLabel | QSS_CENTER | QSS_BOTTOM, 124, 90, 110, 36, 208, "centre, bottom", nullptr, nullptr, 0,
     nullptr},
    {"quorstatic", kLabel | QSS_RIGHT | QSS_BOTTOM, 238, 90, 110, 36, 209, "right, bottom", nullptr, nullptr, 0,
     nullptr},
    {"pushbutton", WS_VISIBLE, 640, 10, 150, 40, ID_DIALOGS, "Dialogs", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 640, 60, 120, 40, ID_IMAGEBUTTON, "Image", nullptr, &g_imageButton, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 640, 330, 150, 40, ID_INPUT, "Tabs and keys", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 480, 330, 150, 40, ID_EDITS, "Edits", nullptr, nullptr, 0, nullptr},
    {"vcheckbox", WS_VISIBLE, 640, 110, 150, 30, ID_CHECK, "Toggle me", nullptr, nullptr, 0, nullptr},
    {"vradiobox", WS_VISIBLE, 640, 145, 150, 30, ID_RADIO_ONE, "One", nullptr, nullptr, 0, nullptr},
    {"vradiobox", WS_VISIBLE, 640, 180, 150, 30, ID_RADIO_TWO, "Two", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 640, 220, 150, 40, ID_FORM, "Form", nullptr, nullptr, 0, nullptr},
    {"skinbutton", WS_VISIBLE, 10, 200, 300, 80, ID_SKIN, "Skin button", nullptr, &g_skin, 0, nullptr},
    {"hspinbox", WS_VISIBLE | VHSS_INDEXCOUNT, 360, 205, 260, 30, ID_SPIN, "Sheet %d of %d", nullptr, &g_sheets, 0,
     nullptr},
    {"quorstatic", kLabel | QSS_CENTER, 360, 240, 260, 40, ID_SHEET, "", nullptr, nullptr, 0, nullptr},
    {"progressbar", WS_VISIBLE, 360, 290, 260, 24, ID_PROGRESS, "", nullptr, nullptr, 0, nullptr},
    {"progressbar", WS_VISIBLE, 630, 290, 60, 24, ID_PERCENT, "", nullptr, nullptr, 0, nullptr},
    {"quorstatic", WS_VISIBLE | QSS_WORDWRAP | QSS_TOP, 10, 300, 340, 90, 210,
     "Tap the check box and the radio boxes: the page sets them. The spin box pages the sheet below it; "
     "Dialogs opens the dialogs, Form the form page, Edits the edit boxes.",
     nullptr, nullptr, 0, nullptr},
};

// Ten lines by their line breaks. The first is far too long for the 260 pixel wide view, so it
// also shows the cutting at the width.
const char kText[] = "The text view cuts its caption into lines at its width, character by character, and "
                     "shows one page at a time.\n"
                     "Its spin box below pages through them;\n"
                     "the right arrow on the last page leads back to the first.\n"
                     "Line four\nLine five\nLine six\nLine seven\nLine eight\nLine nine\nLine ten";

}  // namespace

CDemoPage::CDemoPage() : CMainPage("controls", sizeof kControls / sizeof kControls[0], kControls) {}

int CDemoPage::onCreateChild()
{
    CMainPage::onCreateChild();
    // LEDs in every state, each over its state's number.
    for (int state = 0; state <= 5; ++state) {
        // The state is set before the window exists, so the LED never appears in another one. If
        // createWindow fails, the object still belongs to this method and is deleted; after a
        // success it must not be.
        auto* led = new CVLEDControl("never drawn", nullptr);
        led->setLEDState(state);
        if (!led->createWindow(10 + state * 56, 140, 24, 24, ID_LEDS + state, this, WS_VISIBLE, 0))
            delete led;
        char number[16];
        std::snprintf(number, sizeof number, "state %d", state);
        // Labels are 52 wide at a pitch of 56, which leaves a gap of 4: for state 3 the LED is at
        // x 178 and its label runs from 170 to 222, with the next label starting at 226.
        auto* label = new CStatic(number, nullptr);
        if (!label->createWindow(10 + state * 56 - 8, 166, 52, 20, ID_LEDS + 10 + state, this, WS_VISIBLE | QSS_LEFT,
                                 0))
            delete label;
    }
    auto* view = new CTextView(kText, nullptr);
    if (!view->createWindow(360, 10, 260, 185, ID_TEXTVIEW, this, WS_VISIBLE, 0))
        delete view;
    return 0;
}

int CDemoPage::onInitChild()
{
    CMainPage::onInitChild();
    // The sheet label's row has an empty caption and onCommand fills it only on VHSN_SELCHANGED,
    // so the first text is written here by hand to match index 0.
    if (auto* spin = child<CHorizSpinBox>(ID_SPIN))
        spin->setCurIndex(0);
    if (auto* sheet = child<CStatic>(ID_SHEET))
        sheet->setCaption("Sheet 1: the first of four");
    if (auto* one = child<CRadioBox>(ID_RADIO_ONE))
        one->setChecked(1);
    setTimer(kTimer, 20);
    return 0;
}

int CDemoPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    switch (id) {
    case ID_DIALOGS:
        // Posted, not called, so the button's own command handling can finish before the frame
        // opens the dialogs, one of which is modal.
        if (CMainFrame* frame = AfxGetMainFrame())
            postWndMessage(frame, MSG_WNDSPECEXEC, 0, 0);
        break;
    case ID_INPUT: gotoPage(CDemoInputPage::PAGE_ID, nullptr, 0, 0, 0, 0); break;
    case ID_FORM: gotoPage(CDemoFormPage::PAGE_ID, nullptr, 0, 0, 0, 0); break;
    case ID_EDITS: gotoPage(CDemoEditPage::PAGE_ID, nullptr, 0, 0, 0, 0); break;
    case ID_CHECK:
        // The new state is the inverse of what the box holds now; the page keeps no copy that
        // could drift from it.
        if (auto* box = child<CCheckBox>(ID_CHECK))
            box->setChecked(!box->getChecked());
        break;
    case ID_RADIO_ONE:
    // Both boxes are set from the same id, so a tap on One checks One and clears Two, and a tap on
    // the box already checked leaves it checked.
    case ID_RADIO_TWO:
        // One of many is the owner's job.
        if (auto* one = child<CRadioBox>(ID_RADIO_ONE))
            one->setChecked(id == ID_RADIO_ONE);
        if (auto* two = child<CRadioBox>(ID_RADIO_TWO))
            two->setChecked(id == ID_RADIO_TWO);
        break;
    case ID_SPIN:
        if (auto* spin = child<CHorizSpinBox>(ID_SPIN); spin && code == VHSN_SELCHANGED) {
            int selected = 0;
            // The selection is read first and then made current. The label changes only if both
            // calls return 0, and the name lookup relies on that to keep the index within 0 to 3.
            // Index 2 gives "Sheet 3: the third of four".
            if (spin->getSelIndex(&selected) == 0 && spin->setCurIndex(selected) == 0) {
                static const char* const kNames[kSheets] = {"first", "second", "third", "fourth"};
                char text[64];
                std::snprintf(text, sizeof text, "Sheet %d: the %s of four", selected + 1, kNames[selected]);
                if (auto* sheet = child<CStatic>(ID_SHEET))
                    sheet->setCaption(text);
            }
        }
        break;
    default: return CMainPage::onCommand(id, code, sender);
    }
    return 0;
}

int CDemoPage::onTimer(int timerId)
{
    if (timerId != kTimer)
        return CMainPage::onTimer(timerId);
    // Runs 0, 5, 10 and so on up to 100, which is shown for one tick before the count returns to
    // 0. The first tick after the page is made shows 5.
    m_progress = m_progress >= 100 ? 0 : m_progress + 5;
    for (int id : {ID_PROGRESS, ID_PERCENT})
        if (auto* bar = child<CProgressBar>(id))
            bar->setPos(m_progress);
    return 0;
}
