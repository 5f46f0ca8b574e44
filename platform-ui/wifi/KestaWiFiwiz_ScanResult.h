// CKestaWiFiwiz_ScanResult: the Scan tab's AP List: the scan state line,
// the access points of the WiFi client's last scan six to a page (columns
// of KestaWiFiApColumns.def) in the daemon's order, and the page box. A tap
// on a row selects that access point; while no connection is active the
// selection is also copied into the connection setup.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CHorizSpinBox;
class CKestaNetClient_wifi;

class CKestaWiFiwiz_ScanResult : public CKestaIpTools_Base {
public:
    CKestaWiFiwiz_ScanResult(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_STATE = 121;
    static constexpr int IDC_PAGE = 122;
    static constexpr int IDC_RADIO = 1001;
    static constexpr int ROWS = 6;

private:
    CKestaNetClient_wifi* m_pWiFi;        // borrowed
    const unsigned char* m_pResult;       // the client's scan result, borrowed
    CHorizSpinBox* m_pPageBox = nullptr;  // a child
};
