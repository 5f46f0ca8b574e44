// CKestaAdvSaveInfoTab: edits one advanced-save record in place: the job
// ID, account, location and comment as texts, the locator and type as an
// entry of the user's list files "savelocator.txt" and "savetype.txt".
// Without a record it edits a zeroed one of its own.
//
// CKestaSigAdvSavePopDlg: the tab in a dialog, OK (1) or Abort (3).
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "gui/framework/CTabControl.h"

class CComboBox;
struct stKesta_Result_ADVInfo;

// Fills a list with "None" (id 0) and the lines of the list file (ids from
// 2); 0, or -1 without a list.
int _kestagen_advsave_combolist(CComboBox* combo, const char* fileName);
// The id of the first item with that text; 0 for none.
int _kestagen_advsave_getid(CComboBox* combo, const char* text);

class CKestaAdvSaveInfoTab : public CTabControl {
public:
    enum { IDC_JOBID = 101, IDC_LOCATION, IDC_COMMENT, IDC_LOCATOR, IDC_TYPE, IDC_ACCOUNT };
    // Lines read of a list file.
    static constexpr int MAX_LIST_LINES = 255;

    CKestaAdvSaveInfoTab(const char* caption, stKesta_Result_ADVInfo* record);
    ~CKestaAdvSaveInfoTab() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    stKesta_Result_ADVInfo* record() const { return m_pRecord; }

private:
    stKesta_Result_ADVInfo* m_pRecord = nullptr;
    bool m_bOwn = false;
};

class CKestaSigAdvSavePopDlg : public CSkinDialog {
public:
    CKestaSigAdvSavePopDlg(const char* title, stKesta_Result_ADVInfo* record, CWnd* owner);
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    stKesta_Result_ADVInfo* m_pRecord = nullptr;
};
