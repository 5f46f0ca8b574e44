#include "gui/framework/CDialog.h"

// No dialog can be shown yet, so there is none to end.
int CDialog::closeDialog(CDialog*, int, int)
{
    return 0;
}
