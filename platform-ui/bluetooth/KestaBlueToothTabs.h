// The Bluetooth page's Scan and Connection tabs and its service detection
// dialog as they stand until their own work: the tab base's answers under
// the tab's caption, and a dialog that only holds its title and port.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

class CKestaBlueTooth_Scan : public CKestaBlueTooth_Base {
public:
    CKestaBlueTooth_Scan(const char* caption, int port, int flag)
        : CKestaBlueTooth_Base(caption, port, 0, nullptr), m_iFlag(flag)
    {
    }
    int isScanWnd() override { return 1; }
    int getFlag() const { return m_iFlag; }

private:
    int32_t m_iFlag;
};

class CKestaBlueTooth_Connect : public CKestaBlueTooth_Base {
public:
    CKestaBlueTooth_Connect(const char* caption, int port, int flag)
        : CKestaBlueTooth_Base(caption, port, 0, nullptr), m_iFlag(flag)
    {
    }
    int isConnectWnd() override { return 1; }
    int getFlag() const { return m_iFlag; }

private:
    int32_t m_iFlag;
};

class CKestaBTHSrvDetectDlg : public CSkinDialog {
public:
    CKestaBTHSrvDetectDlg(const char* title, int port);
    // Sends nothing yet. 0.
    virtual int bthServiceDetectStart() { return 0; }
    int getPortID() const { return m_iPort; }

private:
    int32_t m_iPort;
};
