// CKestaIPTV_Setup_Editor: the Setup tab's Editor, over the IPTV analysis
// profile: address type, host, port, path and the four stream boxes, with
// the profile box on top. Only checked hosts and ports reach the record,
// rebuilt from the numbers the checks read, so no trailing text goes on to
// the analyser's arguments.
#pragma once

#include "platform-ui/iptv/KestaIPTVTest_Base.h"

struct stIPTV_analys_setup;

class CKestaIPTV_Setup_Editor : public CKestaIPTVTest_Base {
public:
    enum { IDC_PROFILE = 101, IDC_TYPE = 102, IDC_HOST = 103, IDC_PORT = 104, IDC_DIR = 105 };
    enum { IDD_BAD_PORT = 110, IDD_NOT_MULTICAST = 111 };

    CKestaIPTV_Setup_Editor(const char* name, int port);

    int onCreateChild() override;
    int createTableGrid();
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int showMsgBox(int id);

    stIPTV_analys_setup* setup() const { return m_pSetup; }

private:
    CStoreOBJ_base* m_pProfile = nullptr;     // the client's
    stIPTV_analys_setup* m_pSetup = nullptr;  // inside m_pProfile
};
