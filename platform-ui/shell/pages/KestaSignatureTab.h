// CKestaSignatureTab: the signature area with its two instruction lines
// and, per variant, Save and Clear buttons below or beside it. Save names
// the signature after the job ID of the advanced-save setting.
// CKestaSignatureTab_tool: the advanced tools' variant, which asks for the
// job information first and has its buttons below the area.
// CKestaSignaturePadPage: the page of that variant (page 33107).
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CTabControl.h"

class CKestaSignatureArea;

class CKestaSignatureTab : public CTabControl {
public:
    static constexpr int IDC_AREA = 201;
    static constexpr int IDC_SAVE = 101;
    static constexpr int IDC_CLEAR = 102;
    static constexpr int IDD_ADVSAVE = 30015;
    static constexpr int IDD_NOJOBID = 30072;
    static constexpr int AREA_WIDTH = 320;
    static constexpr int AREA_HEIGHT = 240;

    explicit CKestaSignatureTab(const char* caption);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- its own operations, in slot order ----
    virtual int isNeedAutoLoad() { return 0; }
    virtual int isNeedSaveAdvInfo() { return 0; }
    virtual int isWithBottomButtons() { return 0; }
    virtual int isWithRightButtons() { return 0; }

    int resetSignature();
    int isDataModified();
    // Under the job ID of the advanced-save setting; -1 without one.
    int saveSignature();
    // The job information on a copy, written back only for OK: 1, else 0.
    int modalAdvSettingsSave();
    CKestaSignatureArea* area();
};

class CKestaSignatureTab_tool : public CKestaSignatureTab {
public:
    using CKestaSignatureTab::CKestaSignatureTab;
    int isNeedSaveAdvInfo() override { return 1; }
    int isWithBottomButtons() override { return 1; }
};

class CKestaSignaturePadPage : public CMainPage {
public:
    static constexpr int IDC_TAB = 101;
    static constexpr int IDD_CLOSE = 30074;

    explicit CKestaSignaturePadPage(const char* name);

    int onCreateChild() override;
    int isAbleClose(int force) override;
    int onPopupClosed(int id, int result) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31104; }
    int isWithToolBox() override { return 0; }
    int getTopNavigationText(char* buf, size_t size) override;
    const char* getCloseTitle() override { return "Exit Signature Pad?"; }
    const char* getCloseInfo() override;
};
