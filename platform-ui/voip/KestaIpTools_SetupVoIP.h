// CKestaIpTools_SetupVoIP: the "Setup" sub-tab (101) of the VoIP tab. The
// user chooses the VoIP mode and edits the port's stored profile of that
// mode in place: the check, client and Hadrel setups or the IP phone's SIP
// (two pages) and H.323 settings, each under the mode's profile box. The
// rows (VoipSetupRows.def) follow the mode, protocol and page; what each
// control edits and does is VoipSetupControls.def. Read-only while the
// engine runs a test. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"
#include "gui/framework/UIFramework.h"

#include <cstdint>
#include <vector>

class CHorizSpinBox;
class CKestaNetTestClient_voip;
class CStoreOBJ_base;
struct stIPC_IPTOOLS_uiprof;
struct stIPC_VOIP_PhoneSetup;
struct stIPC_VOIP_Setup;

class CKestaIpTools_SetupVoIP : public CTabControl {
public:
    CKestaIpTools_SetupVoIP(const char* caption, int port, stIPC_IPTOOLS_uiprof* uiSettings,
                            CKestaNetTestClient_voip* client);
    ~CKestaIpTools_SetupVoIP() override;

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The mode's profile box at row y across the client width, unless one
    // with its id is there already.
    virtual int createCheckProfile(int y, int height);
    virtual int createClientProfile(int y, int height);
    virtual int createHadrelProfile(int y, int height);
    virtual int createIPPhoneProfile(int y, int height);
    // The profiles hold the defaults: nothing to set here.
    virtual void SetDefaultValue() {}

    // Whether the codec list offers the codec (0 G.711U to 3 G.729) in the
    // mode with the engine's protocol (-1 unset, counted as not H.323).
    static bool offersCodec(int mode, int engineProtocol, int codec);

    int getMode() const { return m_iMode; }
    int getPage() const { return m_iPage; }

    static constexpr int IDC_MODE = 50, IDC_PAGE = 84;
    static constexpr int IDC_PROFILE_CHECK = 30, IDC_PROFILE_CLIENT = 31, IDC_PROFILE_HADREL = 32,
                         IDC_PROFILE_IPPHONE = 33;

protected:
    int createStoreBox(int id, CStoreOBJ_base* profile, int y, int height);
    // The current mode's check, client or Hadrel setup; null in the others.
    stIPC_VOIP_Setup* testSetup();
    void* recordOf(int record);
    // The number an edit holds; false when it cannot be read.
    bool editNumber(int id, int32_t* value);

    CKestaNetTestClient_voip* const m_pClient;  // borrowed
    const int32_t m_iPortID;
    CStoreOBJ_base* const m_pCheckProfile;  // borrowed
    CStoreOBJ_base* const m_pClientProfile;
    CStoreOBJ_base* const m_pHadrelProfile;
    CStoreOBJ_base* const m_pIpphoneProfile;
    stIPC_VOIP_Setup* const m_pCheckSetup;  // the profiles' buffers
    stIPC_VOIP_Setup* const m_pClientSetup;
    stIPC_VOIP_Setup* const m_pHadrelSetup;
    stIPC_VOIP_PhoneSetup* const m_pIpphoneSetup;
    stIPC_IPTOOLS_uiprof* const m_pUISettings;  // borrowed
    int32_t m_iMode;
    CHorizSpinBox* m_pPageBox = nullptr;  // owned by the window tree
    int32_t m_iPage = 0;
    // The control table (not copied) and its items; kept between builds, so
    // that a rebuild does not allocate them again.
    std::vector<_QUOR_CTRLDATA> m_table;
    std::vector<_QUORCTRL_COMBOBOXITEM> m_items;
    // The controls of the rows shown, in row order.
    std::vector<int> m_shown;
};
