/*
 * Chooses between the show command and the bare visible mark by asking the parent whether it is
 * visible; a null parent counts as a missing child.
 */
#include "platform-ui/fiberscope/KestaFS_Show.h"

#include "gui/framework/CWnd.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"

int kestaFS_show(CWnd* parent, int id, int show)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    if (!child)
        return -1;
    if (parent->isWindowVisible(1))
        return kestaShowChild(parent, id, show ? SW_SHOW : SW_HIDE);
    child->markWindowVisible(show ? 1 : 0);
    return 0;
}
