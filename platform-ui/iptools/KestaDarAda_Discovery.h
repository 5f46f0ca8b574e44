// CKestaDarAda_Discovery: the Net Wiz page's discovery test of one port.
// Its sub-tabs "Setup" (131) and "Results" (132) edit the port's discovery
// profile and show the result; Start sends the profile's range and methods
// to the network daemon (10121, after 10104 on the management port) with
// the tab as reply window, and each 20120 of the port goes into the
// discovery sub-client's result. The running flag follows the result's
// status after every report, so a finished or failed run ends by itself.
//
// The sub-client, its profile and result are the port's and outlive the
// tab. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTestTab.h"

#include <cstdint>

class CKestaDarAdaClient_discover;

// The start and stop command's payload, little-endian.
constexpr int KESTA_DARADA_REQUEST = 88;
// A start of the range's dotted addresses with the method bits (bit 0 ARP,
// 1 SNMP, 2 ping, 3 NetBios); texts longer than 15 bytes are cut.
void kestaDarAdaRequest(uint8_t* out, const char* begin, const char* end, uint16_t methods);
// The status line of a report's phase (KestaDarAdaPhases.def); null outside
// 1 to 15.
const char* kestaDarAdaPhaseText(int phase);

class CKestaDarAda_Discovery : public CKestaIpTestTab {
public:
    static constexpr int IDC_SETUP = 131;
    static constexpr int IDC_RESULT = 132;
    static constexpr int UIWORD_PAGECHOSEN = 21;  // offset 84
    static constexpr int UIWORD_PAGE = 22;        // offset 88

    CKestaDarAda_Discovery(const char* name, int port);

    // 0 for a discovery report taken, else -1.
    int onTestReport(int type, int port, void* data, int size) override;
    int startTest() override;
    int stopTest() override;

    // The Setup sub-tab leaves the sub-page box's row free.
    int createSetupUI() override;
    CWnd* allocSetupWnd() override;
    // The Results sub-tab's window, over the tab's discovery sub-client.
    CWnd* allocResultWnd() override;

    CKestaDarAdaClient_discover* getClient() const { return m_pClient; }

protected:
    // The result while a run is under way or has ended; else none.
    CStoreOBJ_base* savingObject() override;

    CKestaDarAdaClient_discover* m_pClient = nullptr;  // borrowed
};
