// The soft keyboard's allocation hooks of a program with the platform
// shell: every keyboard is the platform's, every file-name request gets the
// file-name dialog. (Programs without the shell link the framework's stock
// answers instead.)
#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"
#include "platform-ui/shell/controls/KestaSoftKBDControl.h"

CSoftKBDControl* CSoftKBDControl::allocKBDControlExImpl(char* text, const QUOREDIT_DWADDDATA* data)
{
    return new CKestaSoftKBDControl(text, data);
}

CSoftKBDDialog* CSoftKBDDialog::allocFileNameDlgExImpl(const char* title, char* text, int ownerId, CWnd* owner)
{
    return new CKestaFileNameSoftKBDDialog(title, text, ownerId, owner);
}
