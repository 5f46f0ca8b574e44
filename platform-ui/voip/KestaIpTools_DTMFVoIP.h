// CKestaIpTools_DTMFVoIP: the "DTMF" sub-tab (104) of the VoIP tab: sixteen
// keys (KestaDtmfKeys.def), each sent to the engine as one DTMF digit, and a
// line showing the digits pressed since the sub-tab was made. The engine
// passes a digit on only while a test runs. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetTestClient_voip;

class CKestaIpTools_DTMFVoIP : public CTabControl {
public:
    CKestaIpTools_DTMFVoIP(const char* caption, int port, CKestaNetTestClient_voip* client);

    int onCreateChild() override;
    int onInitChild() override { return 0; }
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    const char* getDigits() const { return m_szDigits; }

    static constexpr int IDC_TITLE = 29, IDC_DISPLAY = 30;
    // The digits hold at most this many characters.
    static constexpr int MAX_DIGITS = 259;

private:
    [[maybe_unused]] CKestaNetTestClient_voip* m_pClient;  // kept, not used
    char m_szDigits[MAX_DIGITS + 1] = {};
};
