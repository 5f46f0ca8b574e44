// CKestaBTHDevConnectDlg: the Bluetooth device information dialog: one tab
// over its client area, the connection tab while the device is paired, else
// the device tab; "Abort" ends it with 3, "OK" with 1. The pair and dial
// flags are kept and change nothing here.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CKestaBlueTooth_Base;
class CKestaClientOBJ_Bluetooth;

class CKestaBTHDevConnectDlg : public CSkinDialog {
public:
    enum { IDC_ABORT = 3, IDC_OK = 1 };

    CKestaBTHDevConnectDlg(const char* title, int port, int pairFlag, int dialFlag);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The tab shown for a paired device.
    virtual CKestaBlueTooth_Base* allocConnectionTab();

    int getPortID() const { return m_iPort; }

private:
    int32_t m_iPort;
    CKestaClientOBJ_Bluetooth* m_pBthClient;
    [[maybe_unused]] int32_t m_bPair;
    [[maybe_unused]] int32_t m_bDial;
};
