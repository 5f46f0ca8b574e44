// The Results sub-tab of the network discovery and its Devices view: tab
// controls that show one view at a time, built anew each time its tab is
// chosen over the port's discovery sub-client (borrowed, may be null).
// Summary and Networks leave out the scheme's bottom band; Devices, Global
// and Detail take the full height. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaDarAdaClient_discover;

class CKestaDarAda_ResultDiscovery : public CTabControl {
public:
    static constexpr int IDC_SUMMARY = 101;
    static constexpr int IDC_DEVICES = 102;
    static constexpr int IDC_NETWORKS = 103;

    CKestaDarAda_ResultDiscovery(const char* name, int port, CKestaDarAdaClient_discover* client);

    int onCreateChild() override;
    // Passes the argument on to the view shown.
    int onMaintain(int arg) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onTabChangeNotify(int id, int index) override;

    virtual int startTest() { return -1; }
    virtual int stopTest() { return -1; }

    int createSummaryUI();
    int deleteSummaryUI();
    int createDevicesUI();
    int deleteDevicesUI();
    int createNetworksUI();
    int deleteNetworksUI();

protected:
    const int32_t m_iPortID;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
};

class CKestaDarAdaDisc_ResultDevices : public CTabControl {
public:
    static constexpr int IDC_GLOBAL = 101;
    static constexpr int IDC_DETAIL = 102;

    CKestaDarAdaDisc_ResultDevices(const char* name, int port, CKestaDarAdaClient_discover* client);

    int onCreateChild() override;
    // Always asks its view for the newest page (argument 1).
    int onMaintain(int arg) override;
    int onTabChangeNotify(int id, int index) override;

    virtual int createSummaryUI();
    virtual int deleteSummaryUI();
    virtual int createDetailUI();
    virtual int deleteDetailUI();

protected:
    const int32_t m_iPortID;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
};
