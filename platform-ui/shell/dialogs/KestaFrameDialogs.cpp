// CKestaMainFrame: the dialogs it opens, made here beside them (the frame's
// folder includes nothing above it).
#include "platform-ui/shell/dialogs/KestaDiskInfoDlg.h"
#include "platform-ui/shell/dialogs/KestaResultSaveConfirmDlg.h"
#include "platform-ui/shell/dialogs/KestaResultSaveDialog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaPowerTab.h"

// The dialog stores resultName as a bare pointer and hands it with its size to the save control,
// so the buffer must outlive the dialog. The unnamed second argument is ignored.
CDialog* CKestaMainFrame::allocDlg_ResultSave(const char* title, const char*, CStoreOBJ_base* store, CMainPage* page,
                                              char* resultName, size_t size)
{
    return new CKestaResultSaveDialog(title, store, page, resultName, this, size);
}

// Both ways out end with a nonzero value, 1 for OK and 3 for Abort, so compare with 1 and don't
// just test for nonzero.
CDialog* CKestaMainFrame::allocDlg_SaveConfirm(const char* title)
{
    return new CKestaResultSaveConfirmDlg(title, this);
}

CDialog* CKestaMainFrame::allocDlg_StorageInfo()
{
    return new CKestaDiskInfoDlg("Storage Information", this);
}

CDialog* CKestaMainFrame::allocDlg_PowerInfo()
{
    return new CKestaPowerInfoDlg("Power Information", this);
}
