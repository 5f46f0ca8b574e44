// CKestaDCardGPS_Base: the base of the data card page's sub-tabs. It binds
// the tab to its port and to the root client's data-card client (not owned;
// null without one), and answers from the client's last status on each call:
// without a client every answer is 0. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaClientOBJ_DataGPS;

class CKestaDCardGPS_Base : public CTabControl {
public:
    CKestaDCardGPS_Base(const char* name, int port);

    // ---- the tab base's virtual operations, in slot order ----
    // A device detected: the Dial Up button is offered.
    virtual int isAbleNetDialUp();
    virtual int isWithDCardDevice();
    virtual int isWithGPSDevice();

    int resetToolBox(int) { return 0; }
    int getPortID() const { return m_iPortID; }
    CKestaClientOBJ_DataGPS* getDataGPSClient() const { return m_pDataGPS; }

    // The root client's data-card client, or null.
    static CKestaClientOBJ_DataGPS* dataGPSClient();

private:
    int32_t m_iPortID;
    CKestaClientOBJ_DataGPS* m_pDataGPS;
};
