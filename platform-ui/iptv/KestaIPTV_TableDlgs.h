// The IPTV page's table dialogs: "Table Setup" (CKestaIPTV_SettingDlg) takes
// a channel of a stored table into the analysis profile, "Table Delete"
// (CKestaIPTV_DeleteDlg) deletes a table's file. Each works on its own copy
// of the page's table list, taken when it is made.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "platform-ui/iptv/KestaIPTVTest_Base.h"
#include "platform-ui/iptv/KestaIptvTables.h"

#include <memory>

class CKestaIPTV_SetChannel : public CKestaIPTVTest_Base {
public:
    enum { IDC_TABLE = 101, IDC_CHANNEL = 102 };

    CKestaIPTV_SetChannel(const char* name, int port, const stTableList* tables)
        : CKestaIPTVTest_Base(name, port), m_pTables(tables)
    {
    }
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // The chosen channel into the profile's host, port and address type.
    int saveSetup();

    int tableIndex() const { return m_iTable; }
    int channelIndex() const { return m_iChannel; }

private:
    const stTableList* m_pTables;  // the dialog's
    int m_iTable = 0, m_iChannel = 0;
};

class CKestaIPTV_SetTable : public CKestaIPTVTest_Base {
public:
    enum { IDC_TABLE = 101 };

    CKestaIPTV_SetTable(const char* name, int port, const stTableList* tables)
        : CKestaIPTVTest_Base(name, port), m_pTables(tables)
    {
    }
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // Removes the chosen table's file from the table folder; a file gone
    // since the listing is no error. 0, -1 when it could not be removed.
    int deleteTable();

    int tableIndex() const { return m_iTable; }

private:
    const stTableList* m_pTables;
    int m_iTable = 0;
};

// The Apply (1) and Cancel (2) dialog over one tab; Apply runs the tab's
// step after the dialog ends.
class CKestaIPTV_TableDlg : public CSkinDialog {
public:
    enum { IDC_TAB = 100 };

    CKestaIPTV_TableDlg(const char* title, int port, const stTableList* tables, CWnd* owner);
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    const stTableList* tables() const { return m_pTables.get(); }
    CKestaIPTVTest_Base* tab() const { return m_pTab; }

protected:
    virtual CKestaIPTVTest_Base* allocTab() = 0;
    virtual int apply() = 0;

    const int m_iPortID;
    std::unique_ptr<stTableList> m_pTables;  // the copy, about 490 KiB
    CKestaIPTVTest_Base* m_pTab = nullptr;   // child window
};

class CKestaIPTV_SettingDlg : public CKestaIPTV_TableDlg {
public:
    using CKestaIPTV_TableDlg::CKestaIPTV_TableDlg;

protected:
    CKestaIPTVTest_Base* allocTab() override;
    int apply() override;
};

class CKestaIPTV_DeleteDlg : public CKestaIPTV_TableDlg {
public:
    using CKestaIPTV_TableDlg::CKestaIPTV_TableDlg;

protected:
    CKestaIPTVTest_Base* allocTab() override;
    int apply() override;
};
