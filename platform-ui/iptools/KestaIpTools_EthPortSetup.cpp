// The Ethernet port set-up tab.
#include "platform-ui/iptools/KestaIpTools_EthPortSetup.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

constexpr unsigned int kProfileLoaded = 60101;
constexpr int kPortCommand = 10104;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
// Centred text; without the visible bit the button starts hidden.
constexpr DWORD kButtonStyle = 0x0220;
constexpr int kTextBuffer = 64;
constexpr int kUnreadable = 11, kNoMac = 12;

namespace when {
enum EShown { Always, Phy, PhyManual, FlowControl, MacDefault, MacManual, MacChoice };
}
namespace kind {
enum EKind { Combo, Static, Mac };
}
namespace place {
enum EPlace { Row, Beside, Value };
}

struct SRow {
    int id;
    kind::EKind kind;
    place::EPlace place;
    const char* const* label;
    when::EShown shown;
};
const SRow kRows[] = {
#define KESTA_ETHPORT_ROW(id, k, p, label, shown) {id, kind::k, place::p, label, when::shown},
#define KESTA_ETHPORT_ITEM(id, value, caption, shown)
#include "platform-ui/iptools/KestaEthPortRows.def"
#undef KESTA_ETHPORT_ROW
#undef KESTA_ETHPORT_ITEM
};

struct SItem {
    int id;
    int value;
    const char* const* caption;
    when::EShown shown;
};
const SItem kItems[] = {
#define KESTA_ETHPORT_ROW(id, kind, place, label, shown)
#define KESTA_ETHPORT_ITEM(id, value, caption, shown) {id, value, caption, when::shown},
#include "platform-ui/iptools/KestaEthPortRows.def"
#undef KESTA_ETHPORT_ROW
#undef KESTA_ETHPORT_ITEM
};

enum EThen { Rebuild, Maintain };
struct SCommand {
    int id;
    uint32_t offset;
    int macChanged;
    EThen then;
};
const SCommand kCommands[] = {
#define KESTA_ETHPORT_COMMAND(id, field, macChanged, then) {id, stIPC_ETHPORT_setup::field##_offset, macChanged, then},
#include "platform-ui/iptools/KestaEthPortCommands.def"
#undef KESTA_ETHPORT_COMMAND
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

CKestaIpTools_EthPortSetup::CKestaIpTools_EthPortSetup(const char* name, int portId)
    : CKestaIpTools_PortSetup(name, portId), m_pPortSet(m_pProfile ? m_pProfile->getPtr_PortSet() : nullptr)
{
}

int CKestaIpTools_EthPortSetup::macAddrToStr(const unsigned char* mac, char* text, size_t size)
{
    if (!mac || !text)
        return 0;
    std::snprintf(text, size, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return 1;
}

int CKestaIpTools_EthPortSetup::macStrToAddr(const char* text, unsigned char* mac)
{
    if (!text || !mac)
        return 0;
    unsigned char bytes[6];
    const char* p = text;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && *p++ != '-')
            return 0;
        while (*p == ' ' || *p == '\t')
            ++p;
        int value = hexDigit(*p);
        if (value < 0)
            return 0;
        ++p;
        // A second digit belongs to the number; a third would be read as
        // where the separator should be.
        if (hexDigit(*p) >= 0)
            value = value * 16 + hexDigit(*p++);
        bytes[i] = static_cast<unsigned char>(value);
    }
    std::copy(bytes, bytes + 6, mac);
    return 1;
}

CWnd* CKestaIpTools_EthPortSetup::allocStoreBox(const char* name)
{
    return m_pProfile ? new CKestaStoreComboBox(name, m_pProfile, nullptr) : nullptr;
}

int CKestaIpTools_EthPortSetup::isAbleChangeSetting()
{
    return !g_pKestaClient || !g_pKestaClient->isNetConnected(m_iPortID) ? 1 : 0;
}

int CKestaIpTools_EthPortSetup::isWithPhySetting()
{
    const CKestaUnitOptions* unit = g_pKestaUnitOptions;
    return unit && (unit->isArvoSeries() || unit->isBrennSeries() || unit->isGormSeries()) ? 1 : 0;
}

int CKestaIpTools_EthPortSetup::onTestReport(int type, int port, void* data, int size)
{
    if (m_pNetClient)
        m_pNetClient->addDataReport(port, type, data, size);
    return 0;
}

int CKestaIpTools_EthPortSetup::onCreateChild()
{
    quorlog(2, "start ...");
    onMACSetReload();
    const auto [rc, width, title, rowHeight] = kestaTabFrame(this);
    int y = rc.top + g_stUIScheme.firstRowOffset;

    if (!getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strIPTLSetupProfile))
            if (!box->createWindow(rc.left, y, width, rowHeight, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;
    y += rowHeight;

    int ret = 0;
    if (m_pPortSet) {
        const stIPC_ETHPORT_setup& b = *m_pPortSet;
        const bool phy = isWithPhySetting() != 0;
        const auto holds = [&](when::EShown s) {
            switch (s) {
            case when::Always: return true;
            case when::Phy: return phy;
            case when::PhyManual: return phy && b.neg() == 2;
            case when::FlowControl: return isWithFlowControl() != 0;
            case when::MacDefault: return b.mactype() == 1;
            case when::MacManual: return b.mactype() == 2;
            case when::MacChoice: return isWithMacSetting() != 0;
            }
            return false;
        };
        std::vector<_QUOR_CTRLDATA> table;
        std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> items;
        int rowTop = y;
        for (const SRow& r : kRows) {
            if (!holds(r.shown))
                continue;
            int x = rc.left + title, w = width - title;
            if (r.place != place::Value) {
                rowTop = y;
                y += rowHeight;
                const int labelWidth = r.place == place::Beside ? title / 2 : title;
                table.push_back({"quorstatic", kLabelStyle, rc.left, rowTop, labelWidth, rowHeight, 0,
                                 r.label ? *r.label : "", nullptr, nullptr, 0, nullptr});
                if (r.place == place::Beside) {
                    x = rc.left + labelWidth;
                    w = title - labelWidth;
                }
            }
            const char* caption = r.label ? *r.label : g_strEthPortMac;
            if (r.kind == kind::Combo) {
                items.emplace_back();
                for (const SItem& i : kItems)
                    if (i.id == r.id && holds(i.shown))
                        items.back().push_back({i.value, *i.caption});
                table.push_back({"vcombobox", kControlStyle, x, rowTop, w, rowHeight, r.id, "", caption, nullptr,
                                 static_cast<int32_t>(items.back().size()), items.back().data()});
            } else {
                table.push_back({r.kind == kind::Mac ? "quormacedit" : "quorstatic",
                                 r.kind == kind::Mac ? kControlStyle : kLabelStyle, x, rowTop, w, rowHeight, r.id, "",
                                 caption, nullptr, 0, nullptr});
            }
        }
        ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
    }

    const int buttonWidth = g_stUIScheme.toolBoxButtonWidth, buttonHeight = g_stUIScheme.toolBoxButtonHeight;
    const _QUOR_CTRLDATA apply[] = {{"pushbutton", kButtonStyle, rc.left + (width - buttonWidth) / 2,
                                     rc.bottom - buttonHeight, buttonWidth, buttonHeight, IDC_APPLY, g_strApplyBtn,
                                     nullptr, nullptr, 0, nullptr}};
    if (createChildWindows(1, apply) != 0)
        ret = -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_EthPortSetup::onInitChild()
{
    if (!m_pPortSet)
        return 0;
    const stIPC_ETHPORT_setup& b = *m_pPortSet;
    CKestaRowTable::selectById(this, 102, b.neg());
    CKestaRowTable::selectById(this, 103, b.speed());
    CKestaRowTable::selectById(this, 104, b.duplex());
    CKestaRowTable::selectById(this, 105, b.flwctrl());
    CKestaRowTable::selectById(this, 106, b.mactype());
    char text[18] = "";
    macAddrToStr(b.default_mac(), text, sizeof text);
    setChildCaption(108, text);
    macAddrToStr(b.manual_mac(), text, sizeof text);
    setChildCaption(107, text);
    return 0;
}

int CKestaIpTools_EthPortSetup::onMaintain(int)
{
    quorlog(2, "start ...");
    const int able = isAbleChangeSetting();
    showChildWindow(IDC_APPLY, able ? SW_SHOW : SW_HIDE);
    setReadOnly(able ? 0 : 1, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_EthPortSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    quorlog(2, "start ...");
    int ret = 0;
    bool macChanged = false, modified = false, rebuild = false, maintain = false;
    const int value = static_cast<int>(code);
    const SCommand* cmd = nullptr;
    for (const SCommand& c : kCommands)
        if (static_cast<unsigned int>(c.id) == id)
            cmd = &c;

    if (id == IDC_PROFILE && code == kProfileLoaded) {
        rebuild = true;
    } else if (cmd && m_pPortSet) {
        // A box reports one of its items; anything else changes nothing.
        const bool offered = std::any_of(std::begin(kItems), std::end(kItems), [&](const SItem& i) {
            return i.id == cmd->id && i.value == value && (i.shown != when::MacChoice || isWithMacSetting());
        });
        if (offered) {
            record_put_le(m_pPortSet->wire + cmd->offset, 4, static_cast<uint32_t>(value));
            modified = true;
            macChanged = cmd->macChanged != 0;
            rebuild = cmd->then == Rebuild;
            maintain = cmd->then == Maintain;
        }
    } else if (id == 107 && code == EDITN_CHANGED && m_pPortSet) {
        char text[kTextBuffer] = "";
        unsigned char mac[6];
        if (getChildCaption(107, text, sizeof text) != 0) {
            ret = kUnreadable;
        } else if (!macStrToAddr(text, mac)) {
            ret = kNoMac;
        } else {
            std::copy(mac, mac + 6, m_pPortSet->manual_mac());
            modified = true;
            macChanged = true;
        }
    } else if (id == IDC_APPLY && code == 0 && m_pPortSet) {
        stIPC_ETHPORT_setup* b = m_pPortSet;
        b->set_setuptype(1);
        b->set_with_phy(isWithPhySetting() ? 1 : 0);
        b->set_with_flwctrl(isWithFlowControl() ? 1 : 0);
        b->set_with_mac(isWithMacSetting() ? 1 : 0);
        sendTestCommand(kPortCommand, m_iPortID, b->wire, static_cast<int>(stIPC_ETHPORT_setup::kSize), this);
    }

    if (macChanged)
        onMACSetChanged();
    if (modified && m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (rebuild)
        recreateChild(0);
    else if (maintain)
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}
