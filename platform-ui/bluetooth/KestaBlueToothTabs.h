// The Bluetooth page's tabs: the Connection tab as it stands until its own
// work (the tab base's answers under the tab's caption), and the others.
#pragma once

#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Scan.h"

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
