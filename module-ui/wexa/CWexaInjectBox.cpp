#include "module-ui/wexa/CWexaInjectBox.h"

#include "engine/blocks/bert/InjTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "store/strtable/QuorStrTable.h"

#include <iterator>

namespace {

constexpr DWORD kOkStyle = 0x08000220;
constexpr const char* kTitle = "Alarm & Error Insertion Settings";

// Filled with their string-table entries at each box, so they follow the
// language; the widgets keep pointers to them.
#define INJECT_NAMES(Table, ...) const char* Table[] = {__VA_ARGS__};
#include "module-ui/wexa/WexaInjectNames.def"
#undef INJECT_NAMES

void fillTexts()
{
#define INJECT_TEXT(Table, Value, Slot) Table[Value] = Slot;
#include "module-ui/wexa/WexaInjectTexts.def"
#undef INJECT_TEXT
}

enum eGrid { kAlarmGrid, kErrorGrid };

template <class T>
T* at(T* const* slots, int index)
{
    return slots != nullptr ? slots[index] : nullptr;
}

// The port's object, or its tandem connection's (1 to 6).
template <class T>
T* objectOf(T* const* slots, int port, int tcm)
{
    return at(slots, tcm == 0 ? port : kInjTcms * port + tcm - 1);
}

CGuiObject* title(const char* caption, CBoolParameter* const* condition, int port)
{
    return new CGuiLabel(caption, condition != nullptr ? at(condition, port) : nullptr);
}

CGuiObject* choice(const char* caption, CEnumParameter* parameter, const char* const* names)
{
    return parameter != nullptr ? new CGuiEnumParameter(parameter, caption, names, nullptr) : nullptr;
}

CGuiObject* number(const char* caption, CUint32Parameter* parameter)
{
    return parameter != nullptr ? new CGuiUint32Parameter(parameter, caption) : nullptr;
}

void setUp(CGuiObjectGrid& grid, CGuiObject** widgets, int count)
{
    for (int i = 0; i < count; ++i)
        if (widgets[i] != nullptr)
            widgets[i]->setLabelColour(PIXEL_black);
    grid.SetParameters(widgets, count, 1);
    grid.setHideInvalid(true);
    grid.setVMargin(0);
    grid.setHMargin(1);
}

const _QUOR_CTRLDATA* okButton()
{
    static const _QUOR_CTRLDATA button = {"pushbutton",          kOkStyle, 0,       0,       0, 0,
                                          CWexaInjectBox::OK_ID, "OK",     nullptr, nullptr, 0, nullptr};
    return &button;
}

}  // namespace

CWexaInjectBox::CWexaInjectBox(int port) : CSkinDialog(kTitle, 1, okButton(), 0, nullptr, nullptr)
{
    fillTexts();
    const int p = port == 1 ? 1 : 0;
    int counts[2] = {0, 0};
    CGuiObject** rows[2] = {m_pAlarms, m_pErrors};
#define INJECT_TITLE(Grid, Caption, Condition) rows[Grid][counts[Grid]++] = title(Caption, Condition, p);
#define INJECT_ENUM(Grid, Caption, Slots, Tcm, Names) \
    rows[Grid][counts[Grid]++] = choice(Caption, objectOf(Slots, p, Tcm), Names);
#define INJECT_NUMBER(Grid, Caption, Slots) rows[Grid][counts[Grid]++] = number(Caption, objectOf(Slots, p, 0));
#include "module-ui/wexa/WexaInjectRows.def"
#undef INJECT_TITLE
#undef INJECT_ENUM
#undef INJECT_NUMBER
    setUp(m_alarms, m_pAlarms, ALARM_ROWS);
    setUp(m_errors, m_pErrors, ERROR_ROWS);
}

CWexaInjectBox::~CWexaInjectBox()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CGuiObject*& w : m_pAlarms) {
        delete w;
        w = nullptr;
    }
    for (CGuiObject*& w : m_pErrors) {
        delete w;
        w = nullptr;
    }
}

const char* CWexaInjectBox::rateName(int value)
{
    return value >= 0 && value < static_cast<int>(std::size(kRates)) ? kRates[value] : nullptr;
}

int CWexaInjectBox::destroyWindow(int erase)
{
    m_alarms.CGuiObjectGrid::destroyWindow(0);
    m_errors.CGuiObjectGrid::destroyWindow(0);
    return CSkinDialog::destroyWindow(erase);
}

int CWexaInjectBox::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int half = width / 2;
    const int height = rc.bottom - rc.top;
    m_alarms.createWindow(0, rc.top, half, height, ALARM_GRID_ID, this, WS_VISIBLE, 0);
    m_errors.createWindow(half, rc.top, half, height, ERROR_GRID_ID, this, WS_VISIBLE, 0);
    return CSkinDialog::onCreateChild();
}

int CWexaInjectBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        m_alarms.updateData();
        m_errors.updateData();
    } else if (id == OK_ID && code == 0) {
        const WPARAM word = (static_cast<WPARAM>(1) << 16) | (static_cast<WPARAM>(DIALOG_ID) & 0xFFFF);
        postWndMessage(AfxGetMainFrame(), MSG_CLOSEPOPUPDIALOG, word, 0);
    }
    return CWnd::onCommand(id, code, sender);
}
