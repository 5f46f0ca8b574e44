/*
 * Builds the tool column's buttons from one table and decides from another which of them show;
 * macros expand both tables from .def files. createTools adds the buttons. resetContent then asks
 * isShown about each one, which turns the tab and the capture or mark count into a state through
 * stateOf and looks up the matching row.
 */
#include "platform-ui/fiberscope/KestaFS_ToolBox.h"

#include "platform-ui/fiberscope/KestaFS_Show.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr DWORD kButtonStyle = 2;
constexpr DWORD kButtonExStyle = 32;

struct STool {
    int id;
    // The address of the string variable, read in createTools, so a button gets the text the
    // variable holds when the button is made.
    const char* const* caption;
    const char* image;
    int row;
};
constexpr STool kTools[] = {
#define FS_TOOL(id, caption, image, row) {id, &caption, image, row},
#include "platform-ui/fiberscope/KestaFSTools.def"
#undef FS_TOOL
};

struct SShow {
    int tab;
    int state;
    int shown[6];  // in the order of kOrder
};
constexpr SShow kShows[] = {
#define FS_SHOW(tab, state, capture, stop, del, clear, compare, save) \
    {tab, state, {capture, stop, del, clear, compare, save}},
#include "platform-ui/fiberscope/KestaFSToolShow.def"
#undef FS_SHOW
};
// shown[i] belongs to kOrder[i], so this order has to match the FS_SHOW arguments capture, stop,
// del, clear, compare, save; otherwise a button would answer with another one's flag.
constexpr int kOrder[6] = {30601, 30606, 30602, 30603, 30604, 30605};

int stateOf(int tab, int capturing, int checked)
{
    if (tab == 102)
        return capturing == 1 ? 1 : 0;
    // Exactly two marks have a state of their own: 1 mark gives 1, 2 give 2, 3 give 1 again.
    if (tab == 103)
        return checked == 2 ? 2 : checked != 0 ? 1 : 0;
    return 0;
}

}  // namespace

CKestaFS_ToolBox::CKestaFS_ToolBox(const char* name, CWnd* target) : CToolBox(name, target)
{
    std::printf("===> CKestaFS_ToolBox::CKestaFS_ToolBox\n");
}

int CKestaFS_ToolBox::isShown(int button, int focusTab, int capturing, int checked)
{
    const int state = stateOf(focusTab, capturing, checked);
    for (const SShow& s : kShows)
        if (s.tab == focusTab && s.state == state)
            for (int i = 0; i < 6; ++i)
                if (kOrder[i] == button)
                    return s.shown[i];
    return 0;
}

int CKestaFS_ToolBox::createTools()
{
    CToolBox::createTools();
    const SKestaToolColumn column(this);
    for (const STool& t : kTools)
        if (column.addButton(this, t.id, *t.caption, t.image, column.rowTop(t.row), kButtonStyle, kButtonExStyle) != 0)
            return -1;
    return 0;
}

int CKestaFS_ToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    for (const STool& t : kTools)
        kestaFS_show(this, t.id, isShown(t.id, g_FSFocusTabId, g_bFSCapturing, g_FSCheckedFiles));
    return 0;
}
