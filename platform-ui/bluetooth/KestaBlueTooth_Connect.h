// CKestaBlueTooth_Connect: the Bluetooth page's "Connection" tab. It shows
// the client's pair result (CKestaBlueTooth_ConnStatus): the outcome of the
// last pair or unpair request, both addresses, the remote name and service
// count and the passcode while not paired on its first page, then two
// service records a page. In the brief mode (the base's flag set) there is
// no setup view; with the flag cleared, CKestaBlueTooth_ConnSetup edits the
// pair setup record.
#pragma once

#include "platform-ui/bluetooth/KestaBlueTooth_PagedView.h"
#include "platform-ui/bluetooth/KestaBlueTooth_SetupTab.h"

class CKestaResultOBJ_BTHPair;
class CStoreOBJ_base;

class CKestaBlueTooth_Connect : public CKestaBlueTooth_SetupTab {
public:
    static constexpr int IDC_STATUS = IDC_VIEW;

    // flag: 1 when "Pair BT" or "UnPair BT" made the tab, 0 when chosen.
    CKestaBlueTooth_Connect(const char* caption, int port, int flag);

    int isConnectWnd() override { return 1; }
    int isAbleScanStop() override { return 0; }
    int isAbleProbeServices() override { return 0; }

    // ---- the connection tab's virtual operation, after the base's ----
    // Refreshes the tool box and asks both views to refresh; 0.
    virtual int updateStatus();

    // 0, or -1 when the view could not be made.
    int createSetupUI();
    int deleteSetupUI() { return dropView(IDC_SETUP); }
    int createStatusUI();
    int deleteStatusUI() { return dropView(IDC_STATUS); }

private:
    int createViewUI(int id) override { return id == IDC_SETUP ? createSetupUI() : createStatusUI(); }
    int deleteViewUI(int id) override { return id == IDC_SETUP ? deleteSetupUI() : deleteStatusUI(); }
};

class CKestaBlueTooth_ConnStatus : public CKestaBlueTooth_PagedView {
public:
    enum {
        IDC_STATUS = 101,
        IDC_LOCAL,
        IDC_NAME,
        IDC_REMOTE,
        IDC_SERVICES,
        IDC_PASSTEXT,
        IDC_PASSCODE,
        IDC_RECORD = 201
    };
    // Records on one page after the status page.
    static constexpr int PER_PAGE = 2;

    CKestaBlueTooth_ConnStatus(const char* caption, int port);

    // Page 0 the status page, then one page for every two records; a page
    // out of range becomes the last.
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int arg) override;

private:
    // The current page changed from old: rebuild when the kind of page did.
    void showPage(int old);

    CKestaResultOBJ_BTHPair* m_pPairRet;  // the client's
};

class CKestaBlueTooth_ConnSetup : public CKestaBlueTooth_Base {
public:
    enum { IDC_PROFILE = 51, IDC_TIME = 52, IDC_ADDRESS = 54 };
    // The pair setup record: time-out word and device address.
    static constexpr int WORD_TIME = 2, ADDRESS_AT = 12;

    CKestaBlueTooth_ConnSetup(const char* caption, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    CStoreOBJ_base* m_pProfile;
    unsigned char* m_pSetup;
};
