#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWalk.h"
#include "store/features/KestaIptvRecords.h"
#include "store/records/RecordRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kButtonStyle = 0x8000220;
constexpr DWORD kLabelStyle = 0x8400400, kControlStyle = 0x8400000;
constexpr int kLabelOffset = 1000;

struct SRow {
    int id;
    const char* const* label;
    const char* second;
    _QUORCTRL_COMBOBOXITEM item;
};

const SRow kRows[] = {
#define KESTA_IPTV_DLG_ROW(id, label, second, stored) {id, &label, second, {0, stored}},
#include "platform-ui/iptv/KestaIptvTableDlgRows.def"
#undef KESTA_IPTV_DLG_ROW
};

const _QUOR_CTRLDATA* buttons()
{
    static _QUOR_CTRLDATA table[2];
    table[0] = {"pushbutton", kButtonStyle, 0, 0, 0, 0, 1, g_strApplyBtn, nullptr, nullptr, 0, nullptr};
    table[1] = {"pushbutton", kButtonStyle, 0, 0, 0, 0, 2, g_strCancel, nullptr, nullptr, 0, nullptr};
    return table;
}

// The tab's first rows of the table (one or two).
int createRows(CTabControl* tab, int count)
{
    RECT rc{0, 0, 0, 0};
    tab->getClientRect(&rc);
    const int row = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int top = rc.top + g_stUIScheme.firstRowOffset + 2 * row;
    std::vector<_QUOR_CTRLDATA> table;
    for (int i = 0; i < count; ++i) {
        const SRow& r = kRows[i];
        const int y = top + i * row;
        table.push_back({"quorstatic", kLabelStyle, rc.left + 100, y, 199, row, r.id + kLabelOffset, *r.label, nullptr,
                         nullptr, 0, nullptr});
        table.push_back({"vcombobox", kControlStyle, rc.left + 299, y, 199, row, r.id, "", r.second, nullptr, 1,
                         const_cast<_QUORCTRL_COMBOBOXITEM*>(&r.item)});
    }
    return tab->createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
}

int tableCount(const stTableList* tables)
{
    if (!tables)
        return 0;
    return tables->tableCount > KESTA_IPTV_MAX_TABLES ? KESTA_IPTV_MAX_TABLES : static_cast<int>(tables->tableCount);
}

// Box 101 holds the listed table names, the chosen one selected.
void fillTables(CTabControl* tab, const stTableList* tables, int chosen)
{
    auto* box = dynamic_cast<CComboBox*>(tab->getChild(101));
    if (!box)
        return;
    box->resetContent();
    for (int i = 0; i < tableCount(tables); ++i) {
        char name[KESTA_IPTV_TABLE_NAME + 1];
        std::snprintf(name, sizeof name, "%.*s", KESTA_IPTV_TABLE_NAME, tables->tableName[i]);
        const _QUORCTRL_COMBOBOXITEM item{i, name};
        box->addItemByIndex(&item, -1);
    }
    tab->setChildCurItemById(101, chosen);
}

// Host text of a channel, from within its 32 bytes.
std::string hostOf(const stIPC_IPTV_probe& table, int i)
{
    const char* at = reinterpret_cast<const char*>(table.chan_hosts() + KESTA_IPTV_HOST_SIZE * i);
    return std::string(at, strnlen(at, KESTA_IPTV_HOST_SIZE));
}

int portOf(const stIPC_IPTV_probe& table, int i)
{
    return static_cast<int32_t>(record_get_le(table.chan_ports() + 4 * i, 4));
}

}  // namespace

// ---- the channel tab ----

int CKestaIPTV_SetChannel::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    if (createRows(this, 2) != 0)
        return -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_SetChannel::onMaintain(int)
{
    fillTables(this, m_pTables, m_iTable);
    auto* box = dynamic_cast<CComboBox*>(getChild(IDC_CHANNEL));
    if (!box)
        return 0;
    box->resetContent();
    if (m_iTable >= 0 && m_iTable < tableCount(m_pTables)) {
        const stIPC_IPTV_probe& table = m_pTables->tableData[m_iTable];
        const int n = static_cast<int>(kestaIPTV_chanCount(table));
        for (int i = 0; i < n; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%s:%d", hostOf(table, i).c_str(), portOf(table, i));
            const _QUORCTRL_COMBOBOXITEM item{i, text};
            box->addItemByIndex(&item, -1);
        }
    }
    setChildCurItemById(IDC_CHANNEL, m_iChannel);
    return 0;
}

int CKestaIPTV_SetChannel::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const int value = static_cast<int>(code);
    if (id == IDC_TABLE) {
        setChildCurItemById(IDC_TABLE, value);
        m_iTable = value;
        m_iChannel = 0;
    } else if (id == IDC_CHANNEL) {
        setChildCurItemById(IDC_CHANNEL, value);
        m_iChannel = value;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_SetChannel::saveSetup()
{
    CStoreOBJ_base* profile = m_pIptvClient ? m_pIptvClient->getProfileOBJ_analys() : nullptr;
    auto* setup = profile ? static_cast<stIPTV_analys_setup*>(profile->getStoreBuffPtr()) : nullptr;
    if (!setup)
        return 0;
    std::string host;
    int port = 0;
    if (m_iTable >= 0 && m_iTable < tableCount(m_pTables)) {
        const stIPC_IPTV_probe& table = m_pTables->tableData[m_iTable];
        if (m_iChannel >= 0 && m_iChannel < static_cast<int>(kestaIPTV_chanCount(table))) {
            host = hostOf(table, m_iChannel);
            port = portOf(table, m_iChannel);
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", port);
    setup->set_url_host(host.c_str());
    setup->set_url_port(text);
    setup->set_connect_type(_IsMulticastIpAddress(host.c_str()) ? 1 : 0);
    return 0;
}

// ---- the table tab ----

int CKestaIPTV_SetTable::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    if (createRows(this, 1) != 0)
        return -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_SetTable::onMaintain(int)
{
    fillTables(this, m_pTables, m_iTable);
    return 0;
}

int CKestaIPTV_SetTable::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_TABLE) {
        setChildCurItemById(IDC_TABLE, static_cast<int>(code));
        m_iTable = static_cast<int>(code);
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_SetTable::deleteTable()
{
    if (m_iTable < 0 || m_iTable >= tableCount(m_pTables))
        return 0;
    char name[KESTA_IPTV_TABLE_NAME + 1];
    std::snprintf(name, sizeof name, "%.*s", KESTA_IPTV_TABLE_NAME, m_pTables->tableName[m_iTable]);
    // One name inside the folder: no step up or down, whatever it holds.
    if (!name[0] || std::strchr(name, '/') || !std::strcmp(name, ".") || !std::strcmp(name, ".."))
        return -1;
    const std::string dir = kestaIPTV_tablesDir();
    const int fd = qostore_walk_open(dir.c_str());
    if (fd < 0) {
        quorlog(0, "table folder %s not opened: %s", dir.c_str(), std::strerror(errno));
        return -1;
    }
    int ret = 0;
    if (unlinkat(fd, name, 0) != 0 && errno != ENOENT) {
        quorlog(0, "table %s not deleted: %s", name, std::strerror(errno));
        ret = -1;
    }
    close(fd);
    return ret;
}

// ---- the dialogs ----

CKestaIPTV_TableDlg::CKestaIPTV_TableDlg(const char* title, int port, const stTableList* tables, CWnd* owner)
    : CSkinDialog(title, 2, buttons(), 0, nullptr, owner), m_iPortID(port), m_pTables(new (std::nothrow) stTableList())
{
    if (m_pTables && tables)
        *m_pTables = *tables;
}

int CKestaIPTV_TableDlg::onInitChild()
{
    CSkinDialog::onInitChild();
    if (!m_pTables)
        return -1;
    CKestaIPTVTest_Base* tab = allocTab();
    if (placeChild(tab, IDC_TAB) != 0)
        return -1;
    m_pTab = tab;
    return 0;
}

int CKestaIPTV_TableDlg::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    endDialog(static_cast<int>(id), 0);
    if (id == 1 && m_pTab)
        apply();
    return 0;
}

CKestaIPTVTest_Base* CKestaIPTV_SettingDlg::allocTab()
{
    return new (std::nothrow) CKestaIPTV_SetChannel("SetChannel", m_iPortID, m_pTables.get());
}

int CKestaIPTV_SettingDlg::apply()
{
    return static_cast<CKestaIPTV_SetChannel*>(m_pTab)->saveSetup();
}

CKestaIPTVTest_Base* CKestaIPTV_DeleteDlg::allocTab()
{
    return new (std::nothrow) CKestaIPTV_SetTable("SetTable", m_iPortID, m_pTables.get());
}

int CKestaIPTV_DeleteDlg::apply()
{
    return static_cast<CKestaIPTV_SetTable*>(m_pTab)->deleteTable();
}
