// What the OTN byte boxes share: their control tables, built from one set of
// rows for the client width, and the title band they paint.
#pragma once

#include "gui/framework/UIFramework.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"

#include <cstdint>
#include <vector>

class CDC;
class CMainPage;
class CWnd;

namespace otnbox {

// The boxes a control row belongs to.
enum EBoxes {
    kPsi = 1,
    kFtflResult = 2,
    kFtflParam = 4,
    kFtfl = kFtflResult | kFtflParam,
    kApsResult = 8,
    kApsParam = 16,
    kAps = kApsResult | kApsParam,
    kSmBei = 32,
    kPmBei = 64,
    kTcmBei = 128,
    kStat = kPmBei | kTcmBei,
    kBei = kSmBei | kStat,
    kTrace = 256
};

constexpr int kTitleBand = 40;
constexpr int kRowHeight = 30;
constexpr int kFirstRow = 50;

// The records of `box` (one box: kPsi, kFtflResult, kFtflParam, kApsResult,
// kApsParam, kSmBei, kPmBei, kTcmBei or kTrace) for a client
// area `width` wide; `title` goes where a row names the title. Controls that
// are not statics are disabled unless `editable`.
std::vector<_QUOR_CTRLDATA> controlTable(EBoxes box, int width, const char* title, bool editable);

// The list items of the APS/PCC request (16, by bits 1 to 4) and of its bits
// 5 to 8 (2 each, code 0 and 1), and the status texts of bits 6 to 8 of the
// TCM and PM status bytes (8 each).
extern _QUORCTRL_COMBOBOXITEM pCbRequest[16];
extern _QUORCTRL_COMBOBOXITEM pCbA[2], pCbB[2], pCbC[2], pCbD[2];
extern _QUORCTRL_COMBOBOXITEM pCbTcmRequest[8], pCbPmRequest[8];

// The meaning of a fault indication byte's two low bits.
const char* indicationText(uint8_t value);

// initControls and the window's own child creation; 0, or -1 with the step
// that failed logged (11 the table, 12 the children).
int createControls(CMainPage* box, EBoxes which, const char* title, bool editable);

// The title band of the SDH/SONET byte boxes: 40 pixels high in dark blue
// with the window's caption centred in white.
using ohbox::paintTitleBand;

}  // namespace otnbox
