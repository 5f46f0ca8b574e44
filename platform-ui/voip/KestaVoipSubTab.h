// The VoIP status containers show one sub-tab at a time, each kept in its
// own typed slot of the container.
#pragma once

#include "base/qolog.h"
#include "gui/framework/CTabControl.h"

// Makes the tab's window over the owner's client area and keeps it in slot;
// a tab that is missing or whose window cannot be made is freed: -1.
template <class T>
int kestaVoipPlaceSubTab(CTabControl* owner, T*& slot, T* tab, int id)
{
    if (!tab) {
        quorlog(2, "done!(ret=%d)", 11);
        return -1;
    }
    RECT rc{0, 0, 0, 0};
    owner->getClientRect(&rc);
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, owner, WS_VISIBLE, 0)) {
        delete tab;
        return -1;
    }
    slot = tab;
    return 0;
}

// Deletes the slot's window, when it has one, and empties the slot.
template <class T>
int kestaVoipDropSubTab(CTabControl* owner, T*& slot, int id)
{
    if (slot)
        owner->deleteChildWindow(id);
    slot = nullptr;
    return 0;
}
