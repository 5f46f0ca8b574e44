// kestaShowPage: the page a result tab shows of its paging box's pages.
#pragma once

#include "gui/framework/CHorizSpinBox.h"

// Of `pages` pages (at least 1) the `chosen` one while in range, else the
// last; the paging box (may be null) is set to that many pages and that
// page. The page.
inline int kestaShowPage(CHorizSpinBox* box, int pages, int chosen)
{
    const int page = chosen < 0 || chosen >= pages ? pages - 1 : chosen;
    if (box) {
        box->setSize(pages);
        box->setCurIndex(page);
    }
    return page;
}
