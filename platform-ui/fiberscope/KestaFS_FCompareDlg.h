// CKestaFS_FCompareDlg: a dialog with the names of two compared pictures and
// an OK button; any command with code 0 (OK among them) ends it with 1.
// Nothing opens it: the Captured Files tab shows comparisons in place.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CKestaFS_FCompareDlg : public CSkinDialog {
public:
    enum { IDC_FILE1 = 101, IDC_FILE2 };

    CKestaFS_FCompareDlg(const char* title, const char* file1, const char* file2, CWnd* owner);
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    char m_szFile1[256];
    char m_szFile2[256];
};
