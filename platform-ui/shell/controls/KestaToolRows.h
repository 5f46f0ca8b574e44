// kestaShowToolRows: a tool box whose buttons are table rows, each row with
// its command (`id`) and the owner's question (`shown`) whether its button
// shows now.
#pragma once

#include "gui/framework/CToolBox.h"

#include <cstddef>

// Shows the button of every row (id -1) or of the row with that command
// while the owner's question holds, else hides it; no owner hides them.
// The visible mark is set too: showing and hiding by the kit leave it as it
// was while the box is not on screen yet.
template <class Row, class Owner>
void kestaShowToolRows(CToolBox* box, int id, const Row* rows, size_t count, Owner* owner)
{
    for (const Row* row = rows; row != rows + count; ++row) {
        const Row& b = *row;
        if (id >= 0 && id != b.id)
            continue;
        CWnd* button = box->getChild(b.id);
        if (!button)
            continue;
        const int shown = owner && (owner->*b.shown)() ? 1 : 0;
        button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
        button->markWindowVisible(shown);
    }
}

template <class Row, size_t N, class Owner>
void kestaShowToolRows(CToolBox* box, int id, const Row (&rows)[N], Owner* owner)
{
    kestaShowToolRows(box, id, rows, N, owner);
}
