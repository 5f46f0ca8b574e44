// CKestaPCapResults_base: the base of the capture result tabs. It binds a
// tab to its port's capture client and the client's records, looked up
// each time a tab is made (null without a root client, net client or
// capture client); it owns none of them.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaNetClient;
class CKestaNetTestClient_netpcap;
class CKestaResult_PCap;

class CKestaPCapResults_base : public CTabControl {
public:
    // 0 and null items for a tab without sub-tabs.
    CKestaPCapResults_base(const char* name, int port, int count, const _QUORCTRL_TABCONTROLITEM* items);

    int getPortID() const { return m_iPort; }
    CKestaNetClient* getNetClient() const { return m_pNetClient; }
    CKestaNetTestClient_netpcap* getCaptureClient() const { return m_pCapture; }
    CKestaResult_PCap* getResultOBJ() const { return m_pResultOBJ; }
    unsigned char* getSetup() const { return m_pSetup; }
    unsigned char* getResult() const { return m_pResult; }

protected:
    int32_t m_iPort;
    CKestaNetClient* m_pNetClient = nullptr;
    CKestaNetTestClient_netpcap* m_pCapture = nullptr;
    CKestaResult_PCap* m_pResultOBJ = nullptr;
    unsigned char* m_pSetup = nullptr;
    unsigned char* m_pResult = nullptr;
};
