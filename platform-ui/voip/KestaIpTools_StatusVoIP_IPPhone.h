// CKestaIpTools_StatusVoIP_IPPhone: the Status sub-tab (102) of the VoIP tab
// in the IP-phone mode: tabs Status (105: the peer to call, the registration
// and call state), MOS/R (106) and Packets (107, two pages), one sub-tab at a
// time. The tabs only show data; the phone is driven from the tool box.
#pragma once

#include "gui/framework/CTabControl.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"

#include <cstdint>

class CHorizSpinBox;
class CKestaNetTestClient_voip;
struct stIPC_VOIP_PhoneSetup;

// The peer URL the typed text stores: with SIP, the registrar on and set, and
// no "@" typed, "%s@%s" of the text and the registrar, cut to 63 characters.
void voipPeerUrlOf(const char* typed, const stIPC_VOIP_PhoneSetup& setup, char* out, size_t size);

class CKestaIpTools_StatusVoIP_IPPhone_Status : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_IPPhone_Status(const char* caption, int port, CKestaNetTestClient_voip* client);
    int onCreateChild() override;
    int onInitChild() override { return 0; }
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd*) override;
    void ReportData();

    static constexpr int IDC_PEER = 30, IDC_REGISTER = 31, IDC_CALL = 32;
    static constexpr unsigned int kEdited = 61201;

protected:
    CKestaNetTestClient_voip* m_pVoipClient;
    const int32_t m_iPortID;
    stIPC_VOIP_PhoneSetup* m_pSetup;
    char m_szPeer[64] = "";
};

// The MOS/R (tab 0) and Packets (tab 1) figures of the phone's result record.
class CKestaIpTools_StatusVoIP_IPPhone_Figures : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_IPPhone_Figures(const char* caption, int port, CKestaNetTestClient_voip* client,
                                             bool packets);
    int onCreateChild() override;
    int onInitChild() override { return 0; }
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd*) override;
    void ClearResultData() {}
    int page() const { return m_iPage; }

    static constexpr int IDC_PAGE = 47;

protected:
    CKestaNetTestClient_voip* m_pVoipClient;
    const int32_t m_iPortID;
    const bool m_bPackets;
    CHorizSpinBox* m_pPageBox = nullptr;
    int m_iPage = 0;
};

class CKestaIpTools_StatusVoIP_IPPhone_MOS : public CKestaIpTools_StatusVoIP_IPPhone_Figures {
public:
    CKestaIpTools_StatusVoIP_IPPhone_MOS(const char* caption, int port, CKestaNetTestClient_voip* client)
        : CKestaIpTools_StatusVoIP_IPPhone_Figures(caption, port, client, false)
    {
    }
};

class CKestaIpTools_StatusVoIP_IPPhone_Packets : public CKestaIpTools_StatusVoIP_IPPhone_Figures {
public:
    CKestaIpTools_StatusVoIP_IPPhone_Packets(const char* caption, int port, CKestaNetTestClient_voip* client)
        : CKestaIpTools_StatusVoIP_IPPhone_Figures(caption, port, client, true)
    {
    }
};

class CKestaIpTools_StatusVoIP_IPPhone : public CKestaIpTools_Base {
public:
    CKestaIpTools_StatusVoIP_IPPhone(const char* caption, int port, CKestaNetTestClient_voip* client);

    int onCreateChild() override;
    int onMaintain(int) override { return 0; }
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override { return 0; }
    int isAbleStartTest() override { return 0; }
    int isAbleStopTest() override { return 0; }
    int startTest() override { return -1; }
    int stopTest() override { return -1; }

    virtual int ReportData();
    virtual int ClearResultData();
    virtual int createStatusUI();
    virtual int deleteStatusUI();
    virtual int createMOSUI();
    virtual int deleteMOSUI();
    virtual int createPacketsUI();
    virtual int deletePacketsUI();

    CTabControl* subTab(int id);

    static constexpr int IDC_STATUS = 105, IDC_MOS = 106, IDC_PACKETS = 107;

protected:
    CKestaNetTestClient_voip* const m_pVoipClient;
    CKestaIpTools_StatusVoIP_IPPhone_Status* m_pStatus = nullptr;
    CKestaIpTools_StatusVoIP_IPPhone_MOS* m_pMOS = nullptr;
    CKestaIpTools_StatusVoIP_IPPhone_Packets* m_pPackets = nullptr;
};
