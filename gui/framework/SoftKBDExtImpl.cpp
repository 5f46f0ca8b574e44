// The extension operations of the soft keyboard. The platform shell's own
// keyboard and file-name dialog replace these answers when it brings them;
// until then the framework's classes are used.
#include "gui/framework/CSoftKBDControl.h"
#include "gui/framework/CSoftKBDDialog.h"

CSoftKBDControl* CSoftKBDControl::allocKBDControlExImpl(char*, const QUOREDIT_DWADDDATA*)
{
    return nullptr;
}

CSoftKBDDialog* CSoftKBDDialog::allocFileNameDlgExImpl(const char*, char*, int, CWnd*)
{
    return nullptr;
}
