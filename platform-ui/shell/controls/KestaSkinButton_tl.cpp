#include "platform-ui/shell/controls/KestaSkinButton_tl.h"

int CKestaSkinButton_tl::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (static_cast<int>(id) == getID() && code == 0)
        return postWndMessage(getParent(), MSG_SPECIALDATA2, id, 0);
    return CSkinButton::onCommand(id, code, sender);
}
