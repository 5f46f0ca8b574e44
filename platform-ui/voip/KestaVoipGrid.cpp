#include "platform-ui/voip/KestaVoipGrid.h"

#include "gui/scheme/UIScheme.h"

namespace voipgrid {

int SGrid::rowY(int row) const
{
    return top + g_stUIScheme.firstRowOffset + row * rowH;
}

SGrid gridOf(const RECT& rc)
{
    const int width = rc.right - rc.left;
    return {rc.left, rc.top, width, rc.bottom, g_stUIScheme.rowHeight, width * g_stUIScheme.titlePercent / 100};
}

void pageBoxPlace(const RECT& rc, int* x, int* y)
{
    // Centred, then 20 pixels to the left.
    *x = rc.left + (rc.right - rc.left - kPageBoxWidth) / 2 - 20;
    *y = rc.bottom - kPageBoxHeight;
}

}  // namespace voipgrid
