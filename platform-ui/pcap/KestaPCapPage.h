// CKestaPCapPage: the base of a port's capture pages (the packet capture
// page 37051 and the capture detail page 37052): the port's capture client
// with its setup and result records, which the saving asks of the page.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstddef>
#include <cstdint>

class CKestaNetClient;
class CKestaNetTestClient_netpcap;

class CKestaPCapPage : public CMainPage {
public:
    int getPortID() override { return m_iPort; }

    // ---- the saving's questions, in slot order after the page's own ----
    virtual int getEnvSetup(int, int, void**, int*, int*) { return 0; }
    virtual int getEnvResult(int, int, void**, int*, int*) { return 0; }
    // The setup (140 bytes) and result (268 bytes) records for the page's
    // port and type 12503; -1 for another.
    virtual int getMeasSetup(int port, int type, void** data, int* size, int* flag);
    virtual int getMeasResult(int port, int type, void** data, int* size, int* flag);

    // The capture client of a port, or null.
    static CKestaNetTestClient_netpcap* captureClientOf(int port);

protected:
    CKestaPCapPage(const char* caption, int tabs, const _QUORCTRL_TABCONTROLITEM* items, int port);

    // The saved result's description (`title`, the page's port and the
    // capture result type) while `saveable`; -1 otherwise.
    int resultInfo(bool saveable, const char* title, char* name, int* port, int* type, size_t size) const;

    int32_t m_iPort;
    CKestaNetClient* m_pNetClient = nullptr;
    CKestaNetTestClient_netpcap* m_pCapture = nullptr;
    unsigned char* m_pSetup = nullptr;
    unsigned char* m_pResult = nullptr;
};
