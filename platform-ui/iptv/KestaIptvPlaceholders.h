// The IPTV page's tabs and table dialogs whose own classes are not built
// yet: each shows its name and the line "not built yet" and answers the
// tab base's questions. The Setup tab says whether its Probe or its Editor
// sub-tab is shown by s_bProbeShown (tests set it).
#pragma once

#include "gui/framework/CDialog.h"
#include "platform-ui/iptv/KestaIPTVTest_Base.h"
#include "platform-ui/iptv/KestaIptvTables.h"

class CKestaIPTV_Placeholder : public CKestaIPTVTest_Base {
public:
    CKestaIPTV_Placeholder(const char* name, int port) : CKestaIPTVTest_Base(name, port) {}
    int onCreateChild() override;

    static constexpr int IDC_TITLE = 1001;
    static constexpr int IDC_TEXT = 1002;
};

class CKestaIPTV_Setup : public CKestaIPTV_Placeholder {
public:
    CKestaIPTV_Setup(const char* name, int port) : CKestaIPTV_Placeholder(name, port) {}
    int isProbePage() override { return s_bProbeShown ? 1 : 0; }
    int isEditorPage() override { return s_bProbeShown ? 0 : 1; }

    static int s_bProbeShown;
};

class CKestaIPTV_Scan : public CKestaIPTV_Placeholder {
public:
    using CKestaIPTV_Placeholder::CKestaIPTV_Placeholder;
};

// The table setup (105) and delete (106) dialogs over the page's table list.
class CKestaIPTV_TableDlg : public CDialog {
public:
    CKestaIPTV_TableDlg(const char* title, int port, stTableList* tables, CWnd* owner)
        : CDialog(title, 0, nullptr, owner), m_iPortID(port), m_pTables(tables)
    {
    }
    int onCreateChild() override;
    stTableList* tables() const { return m_pTables; }

private:
    int m_iPortID;
    stTableList* m_pTables;  // the page's
};

class CKestaIPTV_SettingDlg : public CKestaIPTV_TableDlg {
public:
    using CKestaIPTV_TableDlg::CKestaIPTV_TableDlg;
};

class CKestaIPTV_DeleteDlg : public CKestaIPTV_TableDlg {
public:
    using CKestaIPTV_TableDlg::CKestaIPTV_TableDlg;
};
