// kestaShowPage, kestaStepPage: the page a result tab shows of its paging
// box's pages.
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

// The user's step of the paging box (*box, not null) to another of its
// `pages` pages: 1 with that page in *page and *box null, as the box goes
// with the children that the tab then rebuilds; 0, nothing changed, for a
// page out of range.
inline int kestaStepPage(CHorizSpinBox** box, int pages, int* page)
{
    int selected = -1;
    if ((*box)->getSelIndex(&selected) != 0 || selected < 0 || selected >= pages)
        return 0;
    (*box)->setCurIndex(selected);
    *page = selected;
    *box = nullptr;
    return 1;
}
