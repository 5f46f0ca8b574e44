// The Signal tab's dialogs: "Copy" from a TX or RX heading ("Coupled",
// "Tx=Rx", "Rx=Tx", "Cancel") and "Copy" from the Coupled heading
// ("Independent", "Cancel"). Non-modal popups the frame deletes on close.
#pragma once

#include "gui/framework/CDialog.h"

class CTxRxLabel;

class CRxTxDialog : public CDialog {
public:
    enum { ID_COUPLED = 101, ID_TX_IS_RX = 102, ID_RX_IS_TX = 103, ID_CANCEL = 104 };

    CRxTxDialog(int port, CTxRxLabel* label);
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    CTxRxLabel* m_pLabel;
    [[maybe_unused]] int m_nPort;  // the copy runs through the heading, which has its own port
};

class CCoupledDialog : public CDialog {
public:
    enum { ID_INDEPENDENT = 101, ID_CANCEL = 102 };

    explicit CCoupledDialog(int port);
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    int m_nPort;
};
