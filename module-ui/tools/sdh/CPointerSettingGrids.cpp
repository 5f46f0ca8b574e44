/*
 * Implements the two pointer setting sheets, each a grid of parameter rows above a Start and a
 * Stop button. The shared base owns the row array, the grid and the buttons; a derived constructor
 * fills the rows from its .def list and ends with finish(). Start and Stop only pass a request to
 * the engine. The generator flag decides which button shows: a watch, alive while the window is
 * attached, reports its changes as ID_FLAG_CHANGED, and onCommand then calls showButtons().
 */
#include "module-ui/tools/sdh/CPointerSettingGrids.h"

#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/sdh/PointerNames.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiText.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

namespace {

constexpr int kTextHeight = 40;

// Both buttons on one spot, hidden until the generator flag picks one. The
// captions are string-table slots, so the buttons follow the language.
const _QUOR_CTRLDATA pageCtrlData[2] = {
    {"pushbutton", 0, 240, 300, 100, 20, CPointerSettingGrid::ID_START, g_pStartStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 240, 300, 100, 20, CPointerSettingGrid::ID_STOP, g_pStopStr, nullptr, nullptr, 0, nullptr},
};

// A list of value names covers every value the parameter can take.
template <int N>
CGuiObject* enumRow(CEnumParameter* p, const char* label, const char* const (&names)[N])
{
    // Four values against a list of three names give no row, as the fourth value would have no
    // name; spare names do no harm. The null test must come first.
    return makeIf<CGuiEnumParameter>(p && p->getNumberOfEnums() <= N, p, label, names, nullptr);
}

// Unlike a heading, a text has no unconditional form: without its condition there is no row.
// shownWhen is the flag value the text is meant for.
CGuiObject* textRow(const char* text, CBoolParameter* condition, bool shownWhen)
{
    if (!condition)
        return nullptr;
    auto* w = new CGuiText(text, condition, shownWhen);
    w->setHeight(kTextHeight);
    return w;
}

CGuiObject* labelRow(const char* text, CBoolParameter* const* au, CBoolParameter* const* tu, bool isAu, int port)
{
    // A heading without a condition is always shown.
    if (!au && !tu)
        return new CGuiLabel(text, nullptr);
    // Once a condition array is named, a port without that parameter gets no heading at all,
    // rather than one that always shows.
    CBoolParameter* condition = pick<CBoolParameter>(au, tu, isAu, port);
    return makeIf<CGuiLabel>(condition != nullptr, text, condition);
}

}  // namespace

// The initialisers work from the arguments count and port, not from m_nCount or m_nPort, so they
// do not depend on the order in which the members are declared.
CPointerSettingGrid::CPointerSettingGrid(const char* name, int count, int port, bool au)
    : CGuiTabSheet(name, 2, pageCtrlData), m_ppWidgets(new CGuiObject*[count]), m_bAu(au), m_nPort(portOf(port)),
      m_nCount(count), m_pGenerator(pick<CBoolParameter>(ppParamTxSdhAuPtrGen, ppParamTxSdhTuPtrGen, au, portOf(port)))
{
    // new[] leaves the pointers unset, so they are filled before a derived constructor stores its
    // rows.
    fillPlaceholders(m_ppWidgets, count);
}

void CPointerSettingGrid::finish()
{
    m_grid.setVMargin(0);
    m_grid.setHMargin(1);
    // The grid is given the array itself, which therefore has to outlive the grid's window; the
    // destructor keeps to that order.
    m_grid.SetParameters(m_ppWidgets, m_nCount, 1);
}

int CPointerSettingGrid::onAttachCplusplus(HWND hWnd)
{
    const int ret = CGuiTabSheet::onAttachCplusplus(hWnd);
    // Made after the base has attached the window, since the watch reports to it. The test for an
    // existing watch keeps a repeated attach from registering a second one.
    if (m_pGenerator && !m_pWatch)
        m_pWatch = new CGuiBoolExecutable(this, ID_FLAG_CHANGED, m_pGenerator, false);
    return ret;
}

int CPointerSettingGrid::onDetachCplusplus()
{
    // Once the watch has unregistered, no engine thread posts to this window.
    delete m_pWatch;
    // Cleared so that the next attach makes a new watch.
    m_pWatch = nullptr;
    return CGuiTabSheet::onDetachCplusplus();
}

CPointerSettingGrid::~CPointerSettingGrid()
{
    // The watch goes first (it is there only while the window is).
    delete m_pWatch;
    // Destroying the window below can lead to onDetachCplusplus, which deletes m_pWatch again; on
    // null that does nothing.
    m_pWatch = nullptr;
    // Inside a destructor this call resolves to this class's destroyWindow, so the inner grid's
    // window is destroyed too.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The widgets go before the array, which holds the only list of them.
    deleteRows(m_ppWidgets, m_nCount);
    delete[] m_ppWidgets;
}

int CPointerSettingGrid::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The grid takes the client area less BUTTON_BAND at the bottom, which is left to the two
    // buttons.
    m_grid.createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top - BUTTON_BAND, GRID_ID, this,
                        WS_VISIBLE, 0);
    const int ret = CGuiTabSheet::onCreateChild();
    // Acts on the button windows, so it follows the base's creation of the children. It also sets
    // the first state, since the watch reports through onCommand only later.
    showButtons();
    return ret;
}

void CPointerSettingGrid::showButtons()
{
    // Reads the flag afresh instead of taking a value from the message, so several changes in a
    // row still end with the button that fits the current state.
    const bool running = reads(m_pGenerator);
    showChildWindow(ID_START, running ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, running ? SW_SHOWNORMAL : SW_HIDE);
}

int CPointerSettingGrid::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == ID_START && code == 0) {
        // The engine's pointer queue sets the flag; the buttons follow its watch.
        BrennScreenStart(pick<CBoolStatusEvent>(ppStatusSdhAuPtrStart, ppStatusSdhTuPtrStart, m_bAu, m_nPort), m_nPort,
                         this);
        // Start is also passed on to the base, whereas Stop ends here.
        return CGuiTabSheet::onCommand(id, code, sender);
    }
    if (id == ID_STOP && code == 0) {
        // Stop fires its event directly and does nothing if the port has none. The buttons stay as
        // they are until the flag itself changes.
        if (CBoolStatusEvent* stop = pick<CBoolStatusEvent>(ppStatusSdhAuPtrStop, ppStatusSdhTuPtrStop, m_bAu, m_nPort))
            stop->FireEvent();
        return 0;
    }
    // Matched by id alone, whatever the code, and before the UICODE_CHANGED test, so a flag change
    // moves the buttons without refreshing the grid.
    if (id == ID_FLAG_CHANGED) {
        showButtons();
        return 0;
    }
    // A change reported under any other id refreshes the whole grid, not just the row it came
    // from, and is not passed to the base.
    if (code == UICODE_CHANGED) {
        m_grid.updateData();
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}

void CPointerSettingGrid::updateData()
{
    m_grid.updateData();
}

int CPointerSettingGrid::destroyWindow(int flag)
{
    // The grid's window is a child of this sheet, so it is destroyed before its parent.
    m_grid.destroyWindow(0);
    return CGuiTabSheet::destroyWindow(flag);
}

CPointerGeneratorGrid::CPointerGeneratorGrid(int port, bool au)
    : CPointerSettingGrid("CPointerGeneratorGrid", ROWS, port, au)
{
    // The base has already put the port through portOf, so m_nPort can index the parameter arrays
    // directly.
    const int p = m_nPort;
    int slot = 0;
#define ENUM(Label, Au, Tu, Names) m_ppWidgets[slot++] = enumRow(pick<CEnumParameter>(Au, Tu, au, p), Label, Names);
// The braces limit b to one expansion, so the macro can be used for several rows in the same
// constructor.
#define BOOL(Label, Au, Tu)                                                                               \
    {                                                                                                     \
        CBoolParameter* b = pick<CBoolParameter>(Au, Tu, au, p);                                          \
        m_ppWidgets[slot++] =                                                                             \
            makeIf<CGuiBoolParameter>(b != nullptr, b, Label, CGuiBoolParameter::m_pStaticText, nullptr); \
    }
#define UINT32(Label, Au, Tu)                                                      \
    {                                                                              \
        CUint32Parameter* u = pick<CUint32Parameter>(Au, Tu, au, p);               \
        m_ppWidgets[slot++] = makeIf<CGuiUint32Parameter>(u != nullptr, u, Label); \
    }
// Hands over the two arrays unpicked, because labelRow must tell a heading with no arrays, which
// always shows, from one whose parameter is missing for this port.
#define LABEL(Label, Au, Tu) m_ppWidgets[slot++] = labelRow(Label, Au, Tu, au, p);
#define TEXT(Text, Au, Tu, When) m_ppWidgets[slot++] = textRow(Text, pick<CBoolParameter>(Au, Tu, au, p), When);
#include "module-ui/tools/sdh/PointerGeneratorRows.def"
#undef TEXT
#undef LABEL
#undef UINT32
#undef BOOL
#undef ENUM
    // Comes after the last row, when m_ppWidgets is complete.
    finish();
}

CPointerG783Grid::CPointerG783Grid(int port, bool au) : CPointerSettingGrid("CPointerG783Grid", ROWS, port, au)
{
    const int p = m_nPort;
    int slot = 0;
// The same scheme with a shorter set of macros; the #undefs after the previous list are what allow
// these names to be defined again.
#define ENUM(Label, Au, Tu, Names) m_ppWidgets[slot++] = enumRow(pick<CEnumParameter>(Au, Tu, au, p), Label, Names);
#define UINT32(Label, Au, Tu)                                                      \
    {                                                                              \
        CUint32Parameter* u = pick<CUint32Parameter>(Au, Tu, au, p);               \
        m_ppWidgets[slot++] = makeIf<CGuiUint32Parameter>(u != nullptr, u, Label); \
    }
#define TEXT(Text, Au, Tu, When) m_ppWidgets[slot++] = textRow(Text, pick<CBoolParameter>(Au, Tu, au, p), When);
#include "module-ui/tools/sdh/PointerG783Rows.def"
#undef TEXT
#undef UINT32
#undef ENUM
    finish();
}
