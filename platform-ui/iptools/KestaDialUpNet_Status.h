// CKestaDialUpNet_Status: the status tab of a dial-up connection, the rows
// of KestaNetConnRows.def (DialUp) filled from the port's dial-up status
// block, borrowed from its network client, and refreshed at each maintain
// message. The Bluetooth and data-card tabs only say whose they are.
#pragma once

#include "platform-ui/iptools/KestaNetConn.h"

struct stIPC_DialUp_result;

class CKestaDialUpNet_Status : public CKestaNetConn_Base {
public:
    CKestaDialUpNet_Status(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;

    // ---- the tab's operations, in slot order ----
    virtual int isBToothDialUp() { return 0; }
    virtual int isDCardDialUp() { return 0; }

private:
    const stIPC_DialUp_result* const m_pStatus;  // borrowed, may be null
};

class CKestaBToothDialUp_Status : public CKestaDialUpNet_Status {
public:
    using CKestaDialUpNet_Status::CKestaDialUpNet_Status;
    int isBToothDialUp() override { return 1; }
};

class CKestaDCardDialUp_Status : public CKestaDialUpNet_Status {
public:
    using CKestaDialUpNet_Status::CKestaDialUpNet_Status;
    int isDCardDialUp() override { return 1; }
};
