// CLumoTestModeDlg: the test modes of a port set as check boxes of which
// exactly one can be ticked, answered "Yes" (6) or "No" (7). Its creator
// fills the entries before showing it and acts on the choice in
// onCommand_TestMode; the base does nothing.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CLumoTestModeDlg : public CSkinDialog {
public:
    static constexpr int kMaxEntries = 32;
    static constexpr int IDC_YES = 6;
    static constexpr int IDC_NO = 7;
    static constexpr int IDC_FIRST = 200;

    struct SEntry {
        int32_t modeId;
        int32_t unused;
        const char* caption;
        char module[128];
        char mode[128];
    };

    CLumoTestModeDlg(const char* title, CWnd* owner = nullptr);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    virtual int onCommand_TestMode(const char* module, const char* mode, int modeId);

    int findModeByID(int id) const;
    int findModeByName(const char* module, const char* mode) const;
    // The place of box i of n in a client area of w x h.
    static RECT boxRect(int i, int n, int w, int h);

    int m_iReserved = -1;
    int m_iSelected = -1;
    int m_iCount = 0;
    SEntry m_stEntries[kMaxEntries] = {};
};
