// The views of the discovery's result that show the table's counters: the
// Summary (status line 51, values 52 to 58) and the two counts views,
// Global (the devices) and Networks, of four values 51 to 54. Each reads
// the discovery sub-client's result table (borrowed, taken when built; no
// client, nothing shown) and writes values only while the status is
// running or passed, so a failed run keeps what was last shown. Rows are
// in KestaDarAdaResultRows.def. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaDarAdaClient_discover;
struct stIPC_NWDISC_result;

// The table of a discovery sub-client, or null.
const stIPC_NWDISC_result* kestaDarAdaResultOf(CKestaDarAdaClient_discover* client);
// The text of linkspeed (kind 0) or linkmode (kind 1); "" outside 1 to 4.
const char* kestaDarAdaLinkText(int kind, int value);

class CKestaDarAdaDiscovery_ResultSummary : public CTabControl {
public:
    static constexpr int IDC_STATUS = 51;

    CKestaDarAdaDiscovery_ResultSummary(const char* name, int port, CKestaDarAdaClient_discover* client);
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }

protected:
    const int32_t m_iPortID;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
    const stIPC_NWDISC_result* const m_pResult;    // borrowed
};

// Four label and value rows of one view of the rows' table.
class CKestaDarAdaDisc_Counts : public CTabControl {
public:
    CKestaDarAdaDisc_Counts(const char* name, int port, CKestaDarAdaClient_discover* client, int view);
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int) override { return onInitChild(); }

protected:
    const int32_t m_iPortID;
    const int32_t m_iView;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
    const stIPC_NWDISC_result* const m_pResult;    // borrowed
};

class CKestaDarAdaDisc_DeviceSummary : public CKestaDarAdaDisc_Counts {
public:
    CKestaDarAdaDisc_DeviceSummary(const char* name, int port, CKestaDarAdaClient_discover* client);
};

class CKestaDarAdaDiscovery_ResultNetworks : public CKestaDarAdaDisc_Counts {
public:
    CKestaDarAdaDiscovery_ResultNetworks(const char* name, int port, CKestaDarAdaClient_discover* client);
};
