// CKestaBlueTooth_Base: the base of every tab of the Bluetooth page. It binds
// the tab to its port and to the root client's Bluetooth client (not owned;
// null without one) and answers the tool box's questions afresh from the
// client's scan and pair results on each call. Without a client every answer
// is 0 but isAbleClose's.
//
// The class-level dial-up operations serve the dial-up pages: whether the
// paired phone offers dial-up networking over RFCOMM, and the copy of its
// address and channel into a port's dial-up block. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaClientOBJ_Bluetooth;

class CKestaBlueTooth_Base : public CTabControl {
public:
    // 0 and null items for a tab without sub-tabs.
    CKestaBlueTooth_Base(const char* caption, int port, int count, const _QUORCTRL_TABCONTROLITEM* items);

    // ---- the tab base's virtual operations, in slot order ----
    virtual int isAbleClose(int force);
    virtual const char* getCloseTitle() { return ""; }
    virtual const char* getCloseInfo() { return ""; }
    virtual int isScanWnd() { return 0; }
    virtual int isConnectWnd() { return 0; }
    virtual int isWithSetupTab() { return 0; }
    // An adapter plugged in and ready.
    virtual int isDeviceExist();
    virtual int isAbleScanStart();
    virtual int isAbleScanStop();
    virtual int isAbleProbeServices();
    virtual int isAblePairStart();
    virtual int isAblePairStop();
    virtual int isAbleUnpair();
    virtual int isAbleNetDialUp();
    virtual int switchToStatusTab() { return 0; }

    // The main frame's refresh of tool-box button id (-1: all); -1 without a frame.
    int resetToolBox(int id);

    int getPortID() const { return m_iPort; }
    // Set: the tabs show no setup views. Cleared only by tests.
    static int32_t m_bBriefUIMode;
    CKestaClientOBJ_Bluetooth* getBthClient() const { return m_pBthClient; }

    // 1 when the paired device offers dial-up networking over RFCOMM, its
    // channel then in *channel; else 0 and -1. The port changes nothing.
    static int isWithDialUpSrv(int port, int* channel = nullptr);
    // The paired phone's address and dial-up channel into the dial-up block
    // of the port's network setup, which is then marked modified; 0, or -1
    // when nothing was written.
    static int applyPairToDialUpSetting(int port);
    // The root client's Bluetooth client, or null.
    static CKestaClientOBJ_Bluetooth* bthClient();

private:
    int32_t m_iPort;
    CKestaClientOBJ_Bluetooth* m_pBthClient;
};

// One tool-box button and the question that shows it.
struct SKestaBthTool {
    int id;
    const char* question;
    int (CKestaBlueTooth_Base::*ask)();
};
// The rows of KestaBthToolQuestions.def, in button order.
extern const SKestaBthTool g_stKestaBthTools[];
extern const int g_iKestaBthToolCount;
