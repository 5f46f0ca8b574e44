/*
 * Turns touches and button commands into edits of a timeslot mask held by the parameter engine,
 * and paints that mask back as coloured cells. No cell stores its bit: getValue reads the mask
 * each time, so painting and toggling both start from the engine's current value. A touch runs
 * from onLeftButtonDown through selectParameter to setValue, which makes the transaction and asks
 * for a repaint; the two buttons reach the same setValue through the grid's onCommand and setAll.
 * The derived constructors must fill the cell array before the window is created, because
 * onCreateChild calls through each pointer.
 */
#include "module-ui/widgets/CGuiTimeslotParameter.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/DeleteSlots.h"

#include <cstdio>

namespace {

constexpr int kColumns = 8;
constexpr int kRowPitch = 20;
constexpr int kCellHeight = 18;
constexpr int32_t kPcm30 = 3, kPcm30c = 4;
constexpr unsigned kLabelFormat = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;

// The buttons sit 20 pixels above the widget's bottom.
#define TIMESLOT_BUTTONS(Y)                                                                     \
    {                                                                                           \
        {"pushbutton", WS_VISIBLE, 33,      Y, 70,     20, CGuiTimeslotGrid::CLEAR_ALL_ID,      \
         "Clear All",  nullptr,    nullptr, 0, nullptr},                                        \
            {"pushbutton", WS_VISIBLE, 136,     Y, 70,     20, CGuiTimeslotGrid::SELECT_ALL_ID, \
             "Select All", nullptr,    nullptr, 0, nullptr},                                    \
    }
// HEIGHT follows from the rows: 32 cells make 4 rows of 20 pixels, so the grid ends at 80 and the
// buttons start at 101 - 20 = 81. For DS1, 3 rows end at 60 and the buttons start at 61. A change
// of row pitch or cell count has to be carried into HEIGHT.
const _QUOR_CTRLDATA kE1Buttons[] = TIMESLOT_BUTTONS(CGuiTimeslotParameter::HEIGHT - 20);
const _QUOR_CTRLDATA kDs1Buttons[] = TIMESLOT_BUTTONS(CGuiTimeslotParameterDs1::HEIGHT - 20);
#undef TIMESLOT_BUTTONS

// Asked again at each access, not stored, so reads and writes follow the group CGuiObject reports
// at that moment.
uint8_t group()
{
    return CGuiObject::getGroup();
}

}  // namespace

CGuiTimeslotCell::CGuiTimeslotCell(CUint32Parameter* mask, int index, int number, CUint32Parameter* second)
    : CTabControl("Timeslot", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pMask(mask), m_pSecond(second),
      m_nIndex(index)
{
    // The remainder keeps the number to two digits, which with the terminator fits the four-byte
    // label.
    std::snprintf(m_szLabel, sizeof m_szLabel, "%02d", number % 100);
}

bool CGuiTimeslotCell::getValue()
{
    return (m_pMask->Read(group()) >> m_nIndex) & 1u;
}

bool CGuiTimeslotCell::setValue(bool value)
{
    // An unchanged bit opens no transaction, and the false result keeps selectParameter from
    // announcing a change.
    if (getValue() == value)
        return false;
    CParamManager* manager = m_pMask->getManager();
    // Both masks in one transaction: the pair changes together or not at all.
    if (m_pSecond && m_pSecond->getManager() != manager)
        return false;
    CWriteTransaction transaction(manager, group());
    const uint32_t bit = uint32_t{1} << m_nIndex;
    // The new word is built from the whole current mask so that the other 31 bits survive. With
    // index 3, an old mask of 0x06 becomes 0x0E when set; clearing index 3 in 0x0E gives 0x06
    // again.
    const uint32_t old = m_pMask->Read(group());
    const uint32_t mask = value ? (old | bit) : (old & ~bit);
    // The second mask gets this same complete word, not just the one bit, so its earlier content
    // is replaced and the pair ends up equal.
    m_pMask->Write(mask, group());
    if (m_pSecond)
        m_pSecond->Write(mask, group());
    // The vote has to come before Execute; a refusal returns early, so neither the repaint nor the
    // caller's announcement happens.
    if (!transaction.Vote())
        return false;  // the guard recovers; the cell keeps its colour
    transaction.Execute();
    updateData();
    return true;
}

void CGuiTimeslotCell::selectParameter()
{
    // Only a committed toggle goes on to the message, so the main frame hears nothing of a refused
    // one.
    if (!setValue(!getValue()))
        return;
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
        postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
    }
}

// CanFocus is not consulted here: a touch on any cell is tried, and the transaction's vote decides
// it.
int CGuiTimeslotCell::onLeftButtonDown(unsigned int, int, int)
{
    selectParameter();
    return 0;
}

void CGuiTimeslotCell::updateData()
{
    // Without a window there is nothing to repaint, and no state is lost, since onPaint reads the
    // mask itself.
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 0, 0);
}

int CGuiTimeslotCell::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(getValue() ? PIXEL_yellow : PIXEL_lightwhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + 1);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(m_szLabel, -1, &rc, kLabelFormat);
    return 0;
}

CGuiTimeslotEditParameter::CGuiTimeslotEditParameter(CUint32Parameter* mask, CEnumParameter* framing, int index,
                                                     CUint32Parameter* second)
    : CGuiTimeslotCell(mask, index, index, second), m_pFraming(framing)
{
}

bool CGuiTimeslotEditParameter::CanFocus()
{
    if (m_nIndex == 0)
        return false;
    // The framing is read at each call, so a change of framing takes effect at the next Select All
    // or Clear All. With a null framing parameter, timeslot 16 counts as an ordinary one.
    if (m_nIndex == 16 && m_pFraming) {
        const int32_t framing = m_pFraming->Read(group());
        return framing != kPcm30 && framing != kPcm30c;
    }
    return true;
}

CGuiTimeslotEditParameterDs1::CGuiTimeslotEditParameterDs1(CUint32Parameter* mask, int index, CUint32Parameter* second)
    : CGuiTimeslotCell(mask, index, index + 1, second)
{
}

// The clamp to 0..MAX_CELLS keeps each loop over m_nCells inside the pointer array. The entries
// are still null here; the derived constructor creates the cells.
CGuiTimeslotGrid::CGuiTimeslotGrid(CUint32Parameter* mask, int cells, const _QUOR_CTRLDATA* buttons)
    : CGuiObject(nullptr, 2, buttons), m_pMask(mask), m_nCells(cells < 0           ? 0
                                                               : cells > MAX_CELLS ? MAX_CELLS
                                                                                   : cells)
{
}

CGuiTimeslotGrid::~CGuiTimeslotGrid()
{
    // The windows go first, while the cell objects still exist, because destroyWindow below calls
    // into them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_pCells);
}

int CGuiTimeslotGrid::destroyWindow(int flag)
{
    // The cells are the widget's to delete, not the kit's.
    for (int i = 0; i < m_nCells; ++i)
        if (m_pCells[i] && m_pCells[i]->getHwnd() != HWND_INVALID)
            m_pCells[i]->destroyWindow(0);
    return CGuiObject::destroyWindow(flag);
}

int CGuiTimeslotGrid::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Integer division leaves any remainder as a strip at the right: a width of 245 gives eight
    // columns of 30 and 5 pixels over.
    const int pitch = (rc.right - rc.left) / kColumns;
    for (int i = 0; i < m_nCells; ++i) {
        // Cell 17 lands in row 2, column 1, at y = 41. The offset of one pixel and the reduced
        // size leave room for the lines that onPaint draws.
        const int r = i / kColumns, c = i % kColumns;
        m_pCells[i]->createWindow(rc.left + c * pitch + 1, rc.top + kRowPitch * r + 1, pitch - 1, kCellHeight,
                                  FIRST_CELL_ID + i, this, WS_VISIBLE, 0);
    }
    return CGuiObject::onCreateChild() < 0 ? -1 : 0;
}

int CGuiTimeslotGrid::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Rounds up so that a partly filled row still gets its lines: 24 cells give 3 rows, and 25
    // would give 4.
    const int rows = (m_nCells + kColumns - 1) / kColumns;
    const int bottom = rows * kRowPitch;
    const int pitch = (rc.right - rc.left) / kColumns;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(rc.left, rc.top, rc.right - 1, bottom);
    for (int k = 1; k <= rows; ++k) {
        dc->moveTo(rc.left, rc.top + kRowPitch * k);
        dc->lineTo(rc.right - 1, rc.top + kRowPitch * k);
    }
    for (int k = 0; k < kColumns; ++k) {
        dc->moveTo(rc.left + pitch * k, rc.top);
        dc->lineTo(rc.left + pitch * k, bottom);
    }
    return 0;
}

void CGuiTimeslotGrid::setAll(bool value)
{
    // Results are ignored, so a refused cell does not stop the rest. As setValue is called
    // directly and not through selectParameter, these changes send no UICODE_CHANGED message.
    for (int i = 0; i < m_nCells; ++i)
        if (m_pCells[i]->CanFocus())
            m_pCells[i]->setValue(value);
}

int CGuiTimeslotGrid::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    switch (id) {
    case SELECT_ALL_ID: setAll(true); return 0;
    case CLEAR_ALL_ID: setAll(false); return 0;
    default: return CGuiObject::onCommand(id, code, sender);
    }
}

bool CGuiTimeslotGrid::IsValid()
{
    return m_pMask && m_pMask->IsValid(group());
}

void CGuiTimeslotGrid::updateData()
{
    for (int i = 0; i < m_nCells; ++i)
        m_pCells[i]->updateData();
}

CGuiTimeslotParameter::CGuiTimeslotParameter(CUint32Parameter* mask, CEnumParameter* framing, CUint32Parameter* second)
    : CGuiTimeslotGrid(mask, 32, kE1Buttons)
{
    setHeight(HEIGHT);
    for (int i = 0; i < m_nCells; ++i)
        m_pCells[i] = new CGuiTimeslotEditParameter(mask, framing, i, second);
}

// The bit index runs from 0 while the label runs from 1, so bit 0 is shown as 01 and bit 23 as 24.
CGuiTimeslotParameterDs1::CGuiTimeslotParameterDs1(CUint32Parameter* mask, CUint32Parameter* second)
    : CGuiTimeslotGrid(mask, 24, kDs1Buttons)
{
    setHeight(HEIGHT);
    for (int i = 0; i < m_nCells; ++i)
        m_pCells[i] = new CGuiTimeslotEditParameterDs1(mask, i, second);
}
