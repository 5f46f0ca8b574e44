// CKestaBlueTooth_Scan: the Bluetooth page's "Scan" tab. It shows the
// devices of the last inquiry seven to a page (CKestaBlueTooth_ScanResult),
// keeps the user's choice in the client's scan result, asks before the page
// is left while an inquiry runs and stops a running inquiry when it closes.
// In the brief mode (the base's flag set) there is no setup view; with the
// flag cleared, CKestaBlueTooth_ScanSetup edits the scan setup record.
#pragma once

#include "platform-ui/bluetooth/KestaBlueTooth_PagedView.h"
#include "platform-ui/bluetooth/KestaBlueTooth_SetupTab.h"

class CKestaResultOBJ_BTHScan;
class CStoreOBJ_base;

class CKestaBlueTooth_Scan : public CKestaBlueTooth_SetupTab {
public:
    static constexpr int IDC_RESULT = IDC_VIEW;

    CKestaBlueTooth_Scan(const char* caption, int port, int flag);

    int isAbleClose(int force) override;
    const char* getCloseTitle() override { return "Exit Bluetooth Scan?"; }
    const char* getCloseInfo() override { return "Bluetooth Scan is still running. Are you sure you want to exit?"; }
    int isScanWnd() override { return 1; }
    int isAbleNetDialUp() override { return 0; }

    int onClose() override;

    // ---- the scan tab's virtual operations, in slot order ----
    // 0, or -1 when the view could not be made.
    virtual int createSetupUI();
    virtual int deleteSetupUI() { return dropView(IDC_SETUP); }
    virtual int createResultUI();
    virtual int deleteResultUI() { return dropView(IDC_RESULT); }

private:
    int createViewUI(int id) override { return id == IDC_SETUP ? createSetupUI() : createResultUI(); }
    int deleteViewUI(int id) override { return id == IDC_SETUP ? deleteSetupUI() : deleteResultUI(); }
};

class CKestaBlueTooth_ScanResult : public CKestaBlueTooth_PagedView {
public:
    static constexpr int ROWS = 7;
    enum { IDC_STATUS = 101, IDC_ROW = 501 };
    // Row r: radio box IDC_ROW + 1 + 4r, name + 2, address + 3.
    static int radioId(int row) { return IDC_ROW + 1 + 4 * row; }
    static int nameId(int row) { return IDC_ROW + 2 + 4 * row; }
    static int addressId(int row) { return IDC_ROW + 3 + 4 * row; }

    CKestaBlueTooth_ScanResult(const char* caption, int port);

    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int onScanSelChanged(int index);

private:
    CKestaResultOBJ_BTHScan* m_pScanRet;  // the client's
};

class CKestaBlueTooth_ScanSetup : public CKestaBlueTooth_Base {
public:
    enum { IDC_PROFILE = 101, IDC_TIME, IDC_COUNT };
    // The scan setup record's words edited here.
    static constexpr int WORD_TIME = 2, WORD_COUNT = 3;

    CKestaBlueTooth_ScanSetup(const char* caption, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    CStoreOBJ_base* m_pProfile;
    unsigned char* m_pSetup;
};
