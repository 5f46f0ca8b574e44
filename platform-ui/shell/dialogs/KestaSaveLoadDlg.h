// CKestaSaveLoadDlg: a dialog that runs a sequence of store pages one after
// the other (window 201 + index), each with its done and aborted flag, and
// ends with 1 when the last has finished (Abort ends it with 3). In brief
// mode the pages stay hidden behind a short text (window 401 + index).
// CKestaInitDlg_SetLoad: its settings-load form, one boot page.
#pragma once

#include "gui/framework/CSkinDialog.h"

#include <cstdint>

class CKestaSaveLoadDlg : public CSkinDialog {
public:
    static constexpr int TIMER_ID = 102;
    static constexpr int PAGE_ID = 201;
    static constexpr int BRIEF_ID = 401;
    static constexpr int MAX_PAGES = 16;
    static constexpr DWORD STYLE = 0x8000220;

    CKestaSaveLoadDlg(const char* caption, CWnd* owner);
    ~CKestaSaveLoadDlg() override;

    int onCreateSpecs() override;
    int onTimer(int timerId) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- its own operations, in slot order ----
    virtual int getPageNumber() { return 0; }
    virtual int isBriefUIMode() { return 1; }
    virtual CWnd* allocSaveLoadPage(int, int32_t*, int32_t*) { return nullptr; }
    virtual CWnd* allocBriefInfo(int, int32_t*, int32_t*) { return nullptr; }

    int currentIndex() const { return m_iIndex; }

private:
    int m_iIndex = 0;
    int m_iCount = 0;
    int32_t m_aDone[MAX_PAGES] = {};
    int32_t m_aAborted[MAX_PAGES] = {};
    int m_bTimer = 0;
};

class CKestaInitDlg_SetLoad : public CKestaSaveLoadDlg {
public:
    explicit CKestaInitDlg_SetLoad(CWnd* owner);
    int getPageNumber() override { return 1; }
    int isBriefUIMode() override;
    CWnd* allocSaveLoadPage(int index, int32_t* done, int32_t* aborted) override;
    CWnd* allocBriefInfo(int index, int32_t* done, int32_t* aborted) override;
};
