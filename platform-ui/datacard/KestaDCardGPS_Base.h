// CKestaDCardGPS_Base: the base of the data card page's sub-tabs. It binds
// the tab to its port and to the root client's data-card client (not owned;
// null without one), and answers from the client's last status on each call:
// without a client every answer is 0. The dial-up goes through the IP tools
// page of port 1005, so it is offered only to a program whose root client has
// that port in dial-up mode. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaClientOBJ_DataGPS;

class CKestaDCardGPS_Base : public CTabControl {
public:
    CKestaDCardGPS_Base(const char* name, int port);

    static constexpr int DIALUP_PORT = 1005;

    // ---- the tab base's virtual operations, in slot order ----
    // A device detected and the dial-up port there: the Dial Up button is offered.
    virtual int isAbleNetDialUp();
    virtual int isWithDCardDevice();
    virtual int isWithGPSDevice();

    int resetToolBox(int) { return 0; }
    // The root client has port 1005's network client in dial-up mode.
    static int hasDialUpPort();
    int getPortID() const { return m_iPortID; }
    CKestaClientOBJ_DataGPS* getDataGPSClient() const { return m_pDataGPS; }

    // The root client's data-card client, or null.
    static CKestaClientOBJ_DataGPS* dataGPSClient();

private:
    int32_t m_iPortID;
    CKestaClientOBJ_DataGPS* m_pDataGPS;
};
