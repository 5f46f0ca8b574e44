/*
 * Shows one sheet out of a list and swaps it when the selector or a jump asks for another. Two
 * numberings meet here: m_nCurrent and the jump index count all entries, while the selector counts
 * only the valid ones, so positionOf and the loop in onCommand translate between them. A swap has
 * a fixed order: destroyCurrent while m_nCurrent still names the old entry, then the new index,
 * then showCurrent. Validity is read afresh each time, so an entry's position can change while its
 * index stays.
 */
#include "module-ui/widgets/CTabSheetPageCtrl.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

namespace {
const char kPageFormat[] = "Page %d of %d";
// What each path leaves below the sheet for the selector.
constexpr int kCreatedLess = 55;
// The selector's top edge is 40 above the bottom, so a sheet ends 15 above it when the control is
// created and 20 above it after a change of page.
constexpr int kSelectedLess = 60;
}  // namespace

// A marker recognised by its address alone. It has no sheet, but counts as valid like any plain
// entry.
CTabSheetPageCtrl::CPageParameter CTabSheetPageCtrl::g_EvilPage(nullptr);

CTabSheetPageCtrl::CValidPageParameter::CValidPageParameter(CGuiTabSheet* sheet, CBoolParameter* first,
                                                            CBoolParameter* second)
    : CPageParameter(sheet), m_pFirst(first), m_pSecond(second)
{
}

bool CTabSheetPageCtrl::CValidPageParameter::isValid()
{
    // An entry whose condition is not built is never offered.
    const uint8_t group = CGuiObject::getGroup();
    // A null second condition asks for nothing more.
    return m_pFirst && m_pFirst->Read(group) && (!m_pSecond || m_pSecond->Read(group));
}

CTabSheetPageCtrl::CTabSheetPageCtrl(int idBase) : CGuiTabSheet("CTabSheetPageCtrl"), m_nIdBase(idBase) {}

CTabSheetPageCtrl::~CTabSheetPageCtrl()
{
    // The sheets' windows first: they are the page's objects.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // destroyWindow has already deleted the selector and set it to null if there was a window;
    // then this does nothing.
    delete m_pSelector;
}

// A marker entry is only reported; the list is taken all the same. The array is kept, not copied,
// and must not be null when count is positive, because its slots are read without a check.
void CTabSheetPageCtrl::SetPages(CPageParameter** entries, int count)
{
    for (int i = 0; i < count; ++i)
        if (entries[i] == &g_EvilPage)
            std::puts("ERROR Evil Page detected!!!!!!");
    m_ppEntries = entries;
    m_nCount = count > 0 ? count : 0;
}

bool CTabSheetPageCtrl::valid(int index)
{
    return index >= 0 && index < m_nCount && m_ppEntries[index] && m_ppEntries[index]->isValid();
}

// Counts the valid entries before the index, not the entry itself. If entry 1 of 0 to 3 is
// invalid, index 3 has position 2.
int CTabSheetPageCtrl::positionOf(int index)
{
    int position = 0;
    for (int i = 0; i < index && i < m_nCount; ++i)
        if (valid(i))
            ++position;
    return position;
}

// Does not ask whether the entry is valid; that is the caller's part. All sheets can share the id
// m_nIdBase + 1 because just one is shown at a time.
void CTabSheetPageCtrl::showCurrent(int heightLess)
{
    if (m_nCurrent < 0 || m_nCurrent >= m_nCount || !m_ppEntries[m_nCurrent])
        return;
    CGuiTabSheet* sheet = m_ppEntries[m_nCurrent]->getTabSheet();
    if (!sheet)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    sheet->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top - heightLess, m_nIdBase + 1, this,
                        WS_VISIBLE, 0);
}

void CTabSheetPageCtrl::destroyCurrent()
{
    if (m_nCurrent >= 0 && m_nCurrent < m_nCount && m_ppEntries[m_nCurrent] && m_ppEntries[m_nCurrent]->getTabSheet())
        m_ppEntries[m_nCurrent]->getTabSheet()->destroyWindow(0);
}

int CTabSheetPageCtrl::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (m_pSelector) {
        m_pSelector->destroyWindow(0);
        delete m_pSelector;
    }
    m_pSelector = new CHorizSpinBox(kPageFormat, 1);
    // Centred by the width of 240: in a client area 640 wide it starts at x 200.
    m_pSelector->createWindow((rc.right - rc.left - 240) / 2, rc.bottom - 40, 240, 30, SELECTOR_ID, this,
                              WS_VISIBLE | VHSS_INDEXCOUNT, 0);
    m_pSelector->setCurIndex(0);
    int count = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (valid(i)) {
            // Keeps the entry shown before as long as it is still valid, otherwise takes the first
            // valid one. With m_nCurrent -1 and entries 1 and 3 valid, 1 is taken and 3 changes
            // nothing.
            if (m_nCurrent == -1 || !valid(m_nCurrent))
                m_nCurrent = i;
            ++count;
        }
    if (count >= 1)
        m_pSelector->setSize(count);
    showCurrent(kCreatedLess);
    if (valid(m_nCurrent))
        m_pSelector->setCurIndex(positionOf(m_nCurrent));
    return CGuiTabSheet::onCreateChild();
}

int CTabSheetPageCtrl::destroyWindow(int flag)
{
    // Goes through all entries, valid or not, since validity may have changed after a sheet was
    // shown. m_nCurrent is left alone, which is how the page survives to the next window.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppEntries[i] && m_ppEntries[i]->getTabSheet())
            m_ppEntries[i]->getTabSheet()->destroyWindow(flag);
    if (m_pSelector) {
        m_pSelector->destroyWindow(0);
        delete m_pSelector;
        // Null tells onCommand and updateData's callers that no selector exists, and keeps the
        // destructor from deleting it twice.
        m_pSelector = nullptr;
    }
    return CGuiTabSheet::destroyWindow(flag);
}

void CTabSheetPageCtrl::updateData()
{
    if (m_nCurrent >= 0 && m_nCurrent < m_nCount && m_ppEntries[m_nCurrent] && m_ppEntries[m_nCurrent]->getTabSheet())
        m_ppEntries[m_nCurrent]->getTabSheet()->updateData();
}

int CTabSheetPageCtrl::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_JUMP) {
        // An index from outside the list is ignored.
        const int index = static_cast<int>(id);
        // The unsigned comparison also rejects ids that would turn negative as an int. A jump to
        // the page already shown is dropped, so its sheet is not rebuilt.
        if (id < static_cast<unsigned int>(m_nCount) && valid(index) && index != m_nCurrent) {
            destroyCurrent();
            m_nCurrent = index;
            // The selector's height, as after a selector change: the sheet
            // never covers the selector.
            showCurrent(kSelectedLess);
            if (m_pSelector)
                m_pSelector->setCurIndex(positionOf(index));
        }
        return 0;
    }
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    if (id == SELECTOR_ID) {
        if (code != VHSN_SELCHANGED || !m_pSelector)
            return 0;
        destroyCurrent();
        // Stays -1 if the selector reports nothing; then the same entry's sheet is built again
        // below.
        int selected = -1;
        m_pSelector->getSelIndex(&selected);
        if (selected >= 0) {
            m_pSelector->setCurIndex(selected);
            int position = 0;
            // Turns the selector's position into an index; position moves on only at valid
            // entries. With 0, 2 and 3 valid and 1 selected, entry 0 compares as 0 and entry 2 as
            // 1, so m_nCurrent becomes 2.
            for (int i = 0; i < m_nCount; ++i)
                if (valid(i) && position++ == selected) {
                    m_nCurrent = i;
                    break;
                }
        }
        showCurrent(kSelectedLess);
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}

void CTabSheetPageCtrl::onPrint()
{
    // Every valid sheet prints, not just the one shown, so a sheet's onPrint may run while it has
    // no window.
    for (int i = 0; i < m_nCount; ++i)
        if (valid(i) && m_ppEntries[i]->getTabSheet())
            m_ppEntries[i]->getTabSheet()->onPrint();
}
