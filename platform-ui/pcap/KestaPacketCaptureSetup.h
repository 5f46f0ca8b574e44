// The Setup tab of the packet capture page: a container of the Capture Mode
// and Filter tabs, which write every change into the capture client's setup
// record at once (the record reaches the daemon with the next start). The
// rows and combo items are those of KestaPCapSetupRows.def. Without a
// capture client the tabs show their rows and change nothing.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaNetTestClient_netpcap;
class CStoreOBJ_base;

class CKestaPacketCaptureSetup : public CTabControl {
public:
    static constexpr int TAB_CAPTURE_MODE = 201;
    static constexpr int TAB_FILTER = 202;

    CKestaPacketCaptureSetup(const char* name, int port);

    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }

    // ---- in slot order; 0, or -1 (step 11) when the tab cannot be made ----
    virtual int createCaptureModeUI();
    virtual int deleteCaptureModeUI();
    virtual int createFilterUI();
    virtual int deleteFilterUI();
    virtual CTabControl* allocFilterTab();
    virtual CTabControl* allocCaptureModeTab();

    int getPortID() const { return m_iPort; }

private:
    int createTab(int id, CTabControl* tab);

    int32_t m_iPort;
    CKestaNetTestClient_netpcap* m_pCapture;
};

// The stored profile (110), capture mode (112), buffer size (113) and
// truncation (115).
class CKestaPCapSetup_CaptureMode : public CTabControl {
public:
    static constexpr int IDC_PROFILE = 110;

    CKestaPCapSetup_CaptureMode(const char* name, int port, CKestaNetTestClient_netpcap* capture);

    // The profile selector survives a re-creation of the other rows.
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;

    virtual CWnd* allocStoreBox(const char* title);

    int getPortID() const { return m_iPort; }

private:
    int32_t m_iPort;
    CKestaNetTestClient_netpcap* m_pCapture;
    CStoreOBJ_base* m_pProfile = nullptr;
    unsigned char* m_pSetup = nullptr;
};

// The filter mode (110) and the rows of the chosen mode: the MAC and IP
// addresses (111 to 114), UDP/TCP (115) or the events (116).
class CKestaPCapSetup_Filter : public CTabControl {
public:
    CKestaPCapSetup_Filter(const char* name, int port, CKestaNetTestClient_netpcap* capture);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;

    // "%02X-%02X-%02X-%02X-%02X-%02X" in a buffer of each, kept until the
    // next call; empty without a record.
    virtual const char* getSourceMAC();
    virtual const char* getDestMAC();

    // Exactly six two-digit hexadecimal bytes joined by "-", the whole text;
    // false otherwise.
    static bool parseMac(const char* text, unsigned char* out);

    int getPortID() const { return m_iPort; }

private:
    const char* macText(int at, char* buf, size_t size);

    int32_t m_iPort;
    [[maybe_unused]] CKestaNetTestClient_netpcap* m_pCapture;
    unsigned char* m_pSetup = nullptr;
    char m_szSourceMAC[18] = {};
    char m_szDestMAC[18] = {};
};
