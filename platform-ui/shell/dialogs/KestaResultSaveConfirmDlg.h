// CKestaResultSaveConfirmDlg: the question before a result is saved with
// advanced saving on: the advanced save information of the job, OK to go on
// saving (ends with 1), Abort (ends with 3). It shows one step window of
// its step range at a time.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CKestaResultSaveConfirmDlg : public CSkinDialog {
public:
    static constexpr int IDC_STEPWND = 101;
    static constexpr int IDC_PREV = 501;
    static constexpr int IDC_NEXT = 502;

    CKestaResultSaveConfirmDlg(const char* title, CWnd* owner);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- its own operations, in slot order ----
    // Step 1 the signature pad, every other step the job information.
    virtual CWnd* allocStepWnd(int step);
    // Only the information step is shown.
    virtual int getStepRange(int* first, int* last);

    int step() const { return m_iStep; }

private:
    int m_iStep = 0;
};
