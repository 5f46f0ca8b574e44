// CKestaIpTools_Base: the base of every tab an IP tools page (or a page
// built like it) shows for one network port. It binds the tab to the port
// and its network client, and declares what the page and its tool box ask
// of whichever tab is current: may it be left, which connect and test
// actions it offers, the actions, and the three steps of saving a result.
// Every default says "not able" or does nothing, so a tab overrides only
// what it offers. Two class functions turn an IPv4 address into its index
// inside the port's subnet and back (the address-range wizards walk with
// them).
//
// The network client and its UI-settings block are the root client's and
// outlive every tab. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <netinet/in.h>

class CKestaNetClient;
class CStoreOBJ_base;
struct stIPC_IPTOOLS_uiprof;

class CKestaIpTools_Base : public CTabControl {
public:
    // The name, count and items go to the tab control unchanged (items may
    // be null with a count of 0).
    CKestaIpTools_Base(const char* name, int port, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs);

    // The page's close message before it deletes the tab: nothing here.
    int onClose() override;

    // ---- the tab's operations, in slot order ----
    virtual int switchToResultTab() { return 0; }
    virtual int updateResults() { return 0; }
    virtual int isAbleClose(int) { return 1; }
    virtual const char* getCloseTitle() { return nullptr; }
    virtual const char* getCloseInfo() { return nullptr; }
    virtual int isIPV6Connected();
    virtual int isAbleNetConnect();
    virtual int isAbleNetDisconnect();
    // Both out-words (when given) start at 0; 0 without a network client.
    virtual int isAbleReachDest(const char* destination, int* noGateway, int* noDns);
    virtual int isAbleStartTest() { return 0; }
    virtual int isAbleStopTest() { return 0; }
    virtual int isAblePauseTest() { return 0; }
    virtual int isAbleResumeTest() { return 0; }
    virtual int isAbleLaunchBrowser() { return 0; }
    virtual int startTest() { return -1; }
    virtual int stopTest() { return -1; }
    virtual int pauseTest() { return -1; }
    virtual int resumeTest() { return -1; }
    virtual int launchBrowser() { return -1; }
    // Nothing to save: an empty name (when a buffer is given), null.
    virtual CStoreOBJ_base* getSavingOBJ(char* name, size_t size);
    // Attaches the port's network setup and status to an IP test result. 0.
    virtual int saveResultBegin(CStoreOBJ_base* result, const char* name);
    virtual int saveResultEnd(CStoreOBJ_base*, const char*, int) { return 0; }

    // The frame's tool-box refresh for one button id (-1 all); 0.
    int resetToolBox(int id);
    // Rebuilds the owning IP tools page for another port; nothing unless the
    // parent is a main page. 0.
    int changeTestPort(int port);

    // The index of an IPv4 address (network order) in the port's current
    // subnet, and the address of an index. 1; 0 with the output untouched
    // when the port has no network client or status block.
    static int Addr2SubIndex(int port, const in_addr* address, int* index);
    static int SubIndex2Addr(int port, int index, in_addr* address);

    int getPortID() const { return m_iPortID; }
    CKestaNetClient* getNetClient() const { return m_pNetClient; }
    stIPC_IPTOOLS_uiprof* getUISettings() const { return m_pUISettings; }

protected:
    const int32_t m_iPortID;
    CKestaNetClient* const m_pNetClient;        // borrowed
    stIPC_IPTOOLS_uiprof* const m_pUISettings;  // borrowed, 96 bytes
};
