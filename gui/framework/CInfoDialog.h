// CInfoDialog: the information and question box on the skin dialog: one
// word-wrapped, centred text, one of the six standard button sets, and an
// optional time-out. It ends with the pressed button's id, or 0 when the
// time-out closed it.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CInfoDialog : public CSkinDialog {
public:
    static constexpr int IDC_INFOTEXT = 101;

    // `buttonSet`: MB_OK (0) to MB_YESNOCANCEL (5), any other value none;
    // `timeout` in seconds, below 1 none.
    CInfoDialog(const char* title, const char* text, int buttonSet, int timeout, CWnd* owner);
    ~CInfoDialog() override;

    int onCreateChild() override;
    int onCreateSpecs() override;
    int onTimer(int timerId) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the information dialog's own operation ----
    // The text child's caption; 0, also without the child.
    virtual int setInfoText(const char* text);

    // The set's buttons with the frame's current captions, and their number
    // (null and 0 outside 0 .. 5).
    static const _QUOR_CTRLDATA* getBtmBtnPtr(int buttonSet);
    static int getBtmBtnNum(int buttonSet);

private:
    char* m_szText = nullptr;
    int m_iTimeout = 0;
};
