// CKestaIpTools_ResultPing: the result sub-tab of the Ping tab: the status
// line (KestaPingStatusLines.def), the destination, the packet counts and
// the round-trip times of the port's ping result (KestaPingResultRows.def).
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaNetTestClient_ping;
class CStoreOBJ_base;
struct stIPC_PING_result;

class CKestaIpTools_ResultPing : public CTabControl {
public:
    CKestaIpTools_ResultPing(const char* name, int port, CKestaNetTestClient_ping* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;

    // The status line of a result block.
    static const char* statusLine(const stIPC_PING_result& result);

    static constexpr int IDC_STATUS = 62;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_ping* const m_pClient;  // borrowed
    CStoreOBJ_base* const m_pResultOBJ;         // borrowed
    stIPC_PING_result* const m_pResult;         // borrowed, 80 bytes
};

// µs as ms in one static 64-byte text, which the next call overwrites:
// "12.345" from 1000 on, "0.005" below, the empty text for 0 and below.
const char* strtrans_us2ms(int us);
