// CKestaResultSaveDialog: the progress dialog of a result save. Its one
// control has the page (or the frame, without a page) compose the result
// into the store object and then saves it; the dialog ends with 1 once the
// result is saved, with 0 on Cancel.
//
// CKestaResultSaveControl: that control. It tells the composer the end of
// the save exactly once: ok = 1 after the store saved, 0 when the dialog
// closes before.
#pragma once

#include "gui/framework/CDialog.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"

class CMainPage;

class CKestaResultSaveControl : public CKestaStoreControl {
public:
    enum { PHASE_NONE = 0, PHASE_COMPOSING, PHASE_COMPOSED, PHASE_SAVING, PHASE_SAVED };

    CKestaResultSaveControl(const char* caption, CStoreOBJ_base* store, CMainPage* page, char* nameBuf,
                            size_t nameSize);
    // However the dialog goes, a save begun is told its end.
    ~CKestaResultSaveControl() override;

    int onInitChild() override;
    int onDeleteChild(int deleteAll) override;
    int onPaint(CDC* dc) override;
    int onStoreOBJ_saved(CStoreOBJ_base* obj, const char* name) override;
    // The dialog closes: a save begun and not ended ends with ok = 0.
    int closeSave();

    int phase() const { return m_iPhase; }
    int failed() const { return m_bFailed; }
    // The text painted now: the phase, "Failed: <phase>" or "Failed!".
    int getPhaseText(char* buf, int size) const;

private:
    int composeBegin(CStoreOBJ_base* obj);
    int composeEnd(CStoreOBJ_base* obj, int ok);

    CMainPage* m_pPage = nullptr;
    int m_bStarted = 0;
    int m_bEnded = 0;
    int m_bFailed = 0;
    int m_iPhase = PHASE_NONE;
};

class CKestaResultSaveDialog : public CDialog {
public:
    static constexpr int IDC_SAVECTRL = 101;
    static constexpr int IDC_CANCEL = 2;

    CKestaResultSaveDialog(const char* title, CStoreOBJ_base* store, CMainPage* page, char* nameBuf, CWnd* owner,
                           size_t nameSize);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the dialog's own operation ----
    virtual CKestaResultSaveControl* allocCtrl_ResultSave(const char* title, CStoreOBJ_base* store, CMainPage* page,
                                                          char* nameBuf, size_t nameSize);

private:
    CStoreOBJ_base* m_pStore = nullptr;
    CMainPage* m_pPage = nullptr;
    char* m_pNameBuf = nullptr;
    size_t m_nNameSize = 0;
};
