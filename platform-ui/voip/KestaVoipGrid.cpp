/*
 * Works out the row and column geometry of the status sub-tabs and creates their controls and page
 * spin box. The creating helpers give 0 on success and a step number that tells which stage
 * failed.
 */
#include "platform-ui/voip/KestaVoipGrid.h"

#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CTabControl.h"
#include "gui/scheme/UIScheme.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace voipgrid {

int SGrid::rowY(int row) const
{
    return top + g_stUIScheme.firstRowOffset + row * rowH;
}

SGrid gridOf(const RECT& rc)
{
    const int width = rc.right - rc.left;
    // The fourth value is the bottom coordinate, not a height. The label width is cut to whole
    // pixels: 333 wide at 30 percent gives 99.
    return {rc.left, rc.top, width, rc.bottom, g_stUIScheme.rowHeight, width * g_stUIScheme.titlePercent / 100};
}

int makePageBox(CWnd* owner, const RECT& rc, int id, int pages, CHorizSpinBox** box)
{
    *box = new (std::nothrow) CHorizSpinBox(g_strVoipPageInfoText, pages);
    if (!*box)
        return 11;
    // Centred, then 20 pixels to the left.
    const int x = rc.left + (rc.right - rc.left - kPageBoxWidth) / 2 - 20, y = rc.bottom - kPageBoxHeight;
    // For a client area from 0 to 800, x is 635 / 2 - 20 = 297.
    if (!(*box)->createWindow(x, y, kPageBoxWidth, kPageBoxHeight, id, owner, kPageBoxStyle, 0)) {
        delete *box;
        *box = nullptr;
        return 2;
    }
    return 0;
}

int makeShownPageBox(CWnd* owner, const RECT& client, int id, int pages, int page, CHorizSpinBox** box)
{
    const int step = makePageBox(owner, client, id, pages, box);
    if (step == 0) {
        (*box)->setSize(pages);
        (*box)->setCurIndex(page);
        (*box)->showWindow(SW_SHOW, 0);
    }
    return step;
}

int makeControls(CTabControl* tab, int count, const _QUOR_CTRLDATA* table)
{
    if (!tab->initControls(1, count, table))
        return 12;
    // The class-qualified call skips virtual dispatch, so an onCreateChild override can call this
    // helper without re-entering itself.
    return tab->CTabControl::onCreateChild() != 0 ? 2 : 0;
}

}  // namespace voipgrid
