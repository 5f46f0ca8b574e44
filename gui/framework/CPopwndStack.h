// CPopwndStack: the pages of one port (up to 8, position 0 the bottom) with
// their close flags and one pending request for a new page, and the
// non-modal popup dialogs (up to 8, position 0 the oldest). Ids used for
// lookups lie between 0 and 65535; 0 means the top entry. GUI thread only.
#pragma once

class CDialog;
class CMainPage;

class CPopwndStack {
public:
    static constexpr int MAX_PAGES = 8;
    static constexpr int MAX_DIALOGS = 8;

    explicit CPopwndStack(int port);
    virtual ~CPopwndStack();
    CPopwndStack(const CPopwndStack&) = delete;
    CPopwndStack& operator=(const CPopwndStack&) = delete;

    int getPortID() const { return m_iPortID; }

    // ---- the pending new-page request; 0, or -1 on failure ----
    // Keeps its own copy of the parameters.
    int setNewPageParam(int pageId, const void* params, int size, int keepPages, int forceClose, int closeCount);
    // Each output may be null; the parameters stay the stack's.
    int getNewPageParam(int* pageId, void** params, int* size, int* keepPages, int* forceClose, int* closeCount);
    int clearNewPageParam();
    int clearNewPageClosePageNum();

    // ---- pages ----
    int isAbleAddPage() const { return m_iPageCount < MAX_PAGES ? 1 : 0; }
    int isWithClosingPage() const;
    int clearPagesCloseFlag();
    int getPageNumber() const { return m_iPageCount; }
    CMainPage* getPageByID(int id);
    CMainPage* getPageByIndex(int index);
    int getPageCloseFlag(CMainPage* page, int* close, int* force);
    int markPageCloseFlag(CMainPage* page, int close, int force);
    int addPage(CMainPage* page);
    // Deletes the page object; the bottom page erases its area as it goes.
    int delPage(CMainPage* page, int sendClose);
    int findPageIndex(CMainPage* page) const;

    // ---- dialogs (the objects are the frame's to delete) ----
    int isAbleAddDialog() const { return m_iDialogCount < MAX_DIALOGS ? 1 : 0; }
    int getDialogNumber() const { return m_iDialogCount; }
    CDialog* getDialogByID(int id);
    CDialog* getDialogByIndex(int index);
    int addDialog(CDialog* dialog);
    int delDialog(CDialog* dialog);
    int findDialogIndex(CDialog* dialog) const;

    // Deletes the pages from the top down, then the dialogs from the newest.
    int destroy(int sendClose);

private:
    void removePageAt(int index);

    int m_iPortID;
    int m_bNewPagePending = 0;
    int m_iNewPageID = 0;
    void* m_pNewPageParams = nullptr;
    int m_iNewPageParamSize = 0;
    int m_bKeepPages = 0;
    int m_bForceClose = 0;
    int m_iClosePageNum = 0;
    int m_iPageCount = 0;
    int m_bCloseFlags[MAX_PAGES] = {};
    int m_bForceFlags[MAX_PAGES] = {};
    CMainPage* m_pPages[MAX_PAGES] = {};
    int m_iDialogCount = 0;
    CDialog* m_pDialogs[MAX_DIALOGS] = {};
};
