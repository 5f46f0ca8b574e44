// CKestaIpTools_TraceSetup: the setup sub-tab of the Trace Route tab: the
// profile box (30) over the port's trace-route profile and the edits of
// KestaTraceSetupRows.def. Read-only while the trace runs. User-interface
// thread only.
#pragma once

#include "platform-ui/iptools/KestaIpProfileTab.h"

#include <cstdint>

class CKestaNetTestClient_tracert;
struct stIPC_TRACERT_setup;

class CKestaIpTools_TraceSetup : public CKestaIpProfileTab {
public:
    CKestaIpTools_TraceSetup(const char* name, int port, CKestaNetTestClient_tracert* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_PROFILE = 30;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_tracert* const m_pClient;  // borrowed
    stIPC_TRACERT_setup* const m_pSetup;           // borrowed, 80 bytes
};
