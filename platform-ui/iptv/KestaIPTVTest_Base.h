// CKestaIPTVTest_Base: the base of every tab of the IPTV page. It adds the
// port's IPTV client to the IP test-tab base, the checks of the channel
// addresses and ports a user types, and what the page asks of its current
// tab: is it the probe or the editor, and that an analysis started.
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_iptv;

class CKestaIPTVTest_Base : public CKestaIpTools_Base {
public:
    // With a tab bar of its own (the Setup tab), or without one.
    CKestaIPTVTest_Base(const char* name, int port, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs);
    CKestaIPTVTest_Base(const char* name, int port);

    // 1 for a dotted IPv4 address ("%d.%d.%d.%d" converts all four, each 0
    // to 255; whatever follows is ignored), the numbers then stored into the
    // out-integers given; else 0, nothing stored.
    virtual int _IsIpAddress(const char* text, int* a, int* b, int* c, int* d);
    // 1 for an address whose first number is 224 to 239.
    virtual int _IsMulticastIpAddress(const char* text);
    // 1 when "%d" converts a number 0 to 65535.
    virtual int _IsPortNumber(const char* text);
    virtual int isProbePage() { return 0; }
    virtual int isEditorPage() { return 0; }
    // An analysis started; nothing here.
    virtual int SetTimer() { return 0; }

    CKestaNetTestClient_iptv* getIptvClient() const { return m_pIptvClient; }

protected:
    CKestaNetTestClient_iptv* const m_pIptvClient;  // borrowed; null without a network client
};
