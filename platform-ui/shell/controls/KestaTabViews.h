// SKestaTabView, kestaChangeView: a tab whose strip shows one of its views
// at a time; each view is a row of its strip id and the tab's own
// operations that make and drop it.
#pragma once

#include "platform-ui/shell/controls/KestaRowById.h"

#include <cstddef>

template <class Tab>
struct SKestaTabView {
    int id;
    int (Tab::*make)();
    int (Tab::*drop)();
};

// View `current` goes and view `id` is made: the strip index to show,
// `index`, or -1 when `id` is no view.
template <class Tab, size_t N>
int kestaSwapView(Tab& tab, int current, int id, int index, const SKestaTabView<Tab> (&views)[N])
{
    if (const SKestaTabView<Tab>* shown = kestaRowById(views, current))
        (tab.*shown->drop)();
    const SKestaTabView<Tab>* chosen = kestaRowById(views, id);
    if (chosen)
        (tab.*chosen->make)();
    return chosen ? index : -1;
}

// A change of the strip to `id` from the strip's current tab: the view
// shown goes and the chosen one is made; an id of no view leaves no tab
// current. The strip's answer.
template <class Tab, size_t N>
int kestaChangeView(Tab& tab, int id, int index, const SKestaTabView<Tab> (&views)[N])
{
    int current = -1, currentIndex = -1;
    tab.getCurTab(&current, &currentIndex);
    if (id == current)
        return 0;
    return tab.setCurTabByIndex(kestaSwapView(tab, current, id, index, views));
}

// The first view whose window is there, or 0.
template <class Tab, size_t N>
int kestaShownView(Tab& tab, const SKestaTabView<Tab> (&views)[N])
{
    for (const SKestaTabView<Tab>& v : views)
        if (tab.getChild(v.id))
            return v.id;
    return 0;
}
