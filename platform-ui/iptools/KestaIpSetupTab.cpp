// The base of the network setup profile's mode tabs.
#include "platform-ui/iptools/KestaIpSetupTab.h"

#include "base/qolog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "store/iptools/IpXmlParts.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/records/RecordRows.h"

#include <arpa/inet.h>

#include <algorithm>
#include <deque>
#include <string>

using namespace ipsetup;

namespace {

constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr DWORD kCheckStyle = 0x8000010;

// A decimal number of 0 to 128 and nothing else.
bool parsePrefix(const char* text, uint32_t* out)
{
    uint32_t v = 0;
    int digits = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9' || ++digits > 3)
            return false;
        v = v * 10 + static_cast<uint32_t>(*p - '0');
    }
    if (digits == 0 || v > static_cast<uint32_t>(CKestaIpSetupTab::kMaxPrefix))
        return false;
    *out = v;
    return true;
}

}  // namespace

CKestaIpSetupTab::CKestaIpSetupTab(const char* name, CKestaProfile_NetSetup* profile, uint8_t* wire,
                                   uint32_t vlanCountAt, uint32_t vlanTagsAt, int family, int textBuffer,
                                   const SRows& rows)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pProfile(profile), m_pWire(wire),
      m_vlanCountAt(vlanCountAt), m_vlanTagsAt(vlanTagsAt), m_family(family), m_textBuffer(textBuffer), m_rows(rows)
{
}

int CKestaIpSetupTab::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = kSubPages;
    return 0;
}

int CKestaIpSetupTab::onSubHBoxChange(int, int selected)
{
    if (selected < 0 || selected >= kSubPages || selected == m_iSubPage)
        return 0;
    m_iSubPage = selected;
    recreateChild(0);
    return 0;
}

int CKestaIpSetupTab::onCreateChild()
{
    if (m_iSubPage == 1)
        onCreatePage1();
    else
        onCreatePage0();
    return 0;
}

int CKestaIpSetupTab::onCreatePage0()
{
    return createPage(0);
}

int CKestaIpSetupTab::onCreatePage1()
{
    return createPage(1);
}

bool CKestaIpSetupTab::isItem(int id, int value) const
{
    return std::any_of(m_rows.items, m_rows.items + m_rows.itemCount,
                       [&](const SItem& i) { return i.id == id && i.value == value; });
}

int CKestaIpSetupTab::createPage(int page)
{
    if (!m_pWire)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int title = width * g_stUIScheme.titlePercent / 100;
    const int value = width - title;
    const int rowHeight = g_stUIScheme.rowHeight;
    const int vlanHeight =
        CKestaIpTools_VLANSetup::getSetupHeight(static_cast<int32_t>(record_get_le(m_pWire + m_vlanCountAt, 4)));
    const bool encoded = encodedText();

    std::vector<_QUOR_CTRLDATA> table;
    std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> items;
    const _QUORCTRL_EDITLIMITS textLimits{{1, 63}}, hexLimits{{5, 188}}, prefixLimits{{0, kMaxPrefix}};
    RECT vlan{0, 0, 0, 0};
    bool withVlan = false;
    int y = rc.top + g_stUIScheme.firstRowOffset;
    const SEntry* const entries = m_rows.entries;
    const int count = m_rows.entryCount;
    for (int r = 0; r < count; ++r) {
        const SEntry& row = entries[r];
        if (!row.row || row.page != page || !holds(row.shown))
            continue;
        // The row's controls follow it up to the next row.
        int end = r + 1;
        while (end < count && !entries[end].row)
            ++end;
        bool beside = false, none = true;
        int height = rowHeight;
        for (int c = r + 1; c < end; ++c)
            if (holds(entries[c].shown)) {
                none = false;
                beside = beside || entries[c].place == place::Beside;
                if (entries[c].kind == kind::Vlan)
                    height = vlanHeight;
            }
        if (row.label)
            table.push_back({"quorstatic", kLabelStyle, rc.left, y,
                             none     ? width
                             : beside ? title / 2
                                      : title,
                             rowHeight, 0, *row.label, nullptr, nullptr, 0, nullptr});
        for (int c = r + 1; c < end; ++c) {
            const SEntry& e = entries[c];
            if (!holds(e.shown))
                continue;
            int x = rc.left + title, w = value;
            if (e.place == place::Beside) {
                x = rc.left + title / 2;
                w = title - title / 2;
            } else if (e.place == place::Left) {
                w = value / 2;
            } else if (e.place == place::Right) {
                x += value / 2;
                w = value - value / 2;
            } else if (e.place == place::Full) {
                x = rc.left;
                w = width;
            }
            const char* caption = e.label ? *e.label : "";
            const auto control = [&](const char* cls, DWORD style, const char* text, const char* keyboard,
                                     const _QUORCTRL_EDITLIMITS* limits) {
                table.push_back({cls, style, x, y, w, rowHeight, e.id, text, keyboard,
                                 const_cast<_QUORCTRL_EDITLIMITS*>(limits), 0, nullptr});
            };
            switch (e.kind) {
            case kind::Combo:
                items.emplace_back();
                for (int i = 0; i < m_rows.itemCount; ++i)
                    if (m_rows.items[i].id == e.id)
                        items.back().push_back({m_rows.items[i].value, *m_rows.items[i].caption});
                offerItems(e.id, items.back());
                table.push_back({"vcombobox", kControlStyle, x, y, w, rowHeight, e.id, "", caption, nullptr,
                                 static_cast<int32_t>(items.back().size()), items.back().data()});
                break;
            case kind::Address:
                control(m_family == AF_INET6 ? "quoripv6edit" : "quoripedit", kControlStyle, "", caption, nullptr);
                break;
            case kind::Prefix: control("quornumedit", kControlStyle, "", caption, &prefixLimits); break;
            case kind::Text: control("quorsledit", kControlStyle, "", caption, &textLimits); break;
            case kind::Hex: control("quorhexedit", kControlStyle, "", caption, &hexLimits); break;
            case kind::Static: control("quorstatic", kLabelStyle, "", nullptr, nullptr); break;
            case kind::User:
            case kind::Password:
                control(encoded                    ? "quorenctextdedit"
                        : e.kind == kind::Password ? "quorpasswordedit"
                                                   : "quorsledit",
                        kControlStyle, "", caption, nullptr);
                break;
            case kind::Check: control("vcheckbox", kCheckStyle, caption, nullptr, nullptr); break;
            case kind::Vlan:
                vlan = RECT{x, y, x + w, y + height};
                withVlan = true;
                break;
            }
        }
        y += height;
    }
    const int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
    if (withVlan) {
        auto* tab = new CKestaIpTools_VLANSetup("VLAN Setup", m_pProfile, m_pWire + m_vlanCountAt,
                                                reinterpret_cast<st8021Q_VlanInfo*>(m_pWire + m_vlanTagsAt));
        if (!tab->createWindow(vlan.left, vlan.top, vlan.right - vlan.left, vlan.bottom - vlan.top, IDC_VLAN, this,
                               WS_VISIBLE, 0))
            delete tab;
    }
    return ret;
}

const SCommand* CKestaIpSetupTab::command(unsigned int id) const
{
    const SCommand* found = nullptr;
    for (int i = 0; i < m_rows.commandCount; ++i)
        if (static_cast<unsigned int>(m_rows.commands[i].id) == id)
            found = &m_rows.commands[i];
    return found;
}

int CKestaIpSetupTab::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const SCommand* cmd = command(id);
    if (!cmd || !m_pWire)
        return 0;
    uint8_t* field = m_pWire + cmd->offset;
    const int value = static_cast<int>(code);
    // A box reports one of its items, the check box a click, an edit a new
    // text; nothing else is taken.
    const bool item = cmd->rule == rule::Choice || (cmd->rule >= rule::Own && ownRuleTakesItem(cmd->rule));
    const bool taken = item ? isItem(cmd->id, value) : cmd->rule == rule::Toggle ? code == 0 : code == EDITN_CHANGED;
    if (!taken)
        return 0;
    std::string text(static_cast<size_t>(m_textBuffer), '\0');
    if (!item && cmd->rule != rule::Toggle && getChildCaption(cmd->id, &text[0], m_textBuffer) != 0)
        text[0] = '\0';
    char* const edit = &text[0];

    bool changed = false;
    switch (cmd->rule) {
    case rule::Choice:
        record_put_le(field, 4, static_cast<uint32_t>(value));
        changed = true;
        break;
    case rule::Address: changed = ip_text2addr(m_family, edit, field); break;
    case rule::LocalAddress:
        changed = ip_text2addr(m_family, edit, field);
        if (changed)
            quorlog(2, "IP addr changed to \"%s\"", edit);
        break;
    case rule::Gateway: changed = checkGateWayAddress(edit) && ip_text2addr(m_family, edit, field); break;
    case rule::Prefix: {
        uint32_t prefix = 0;
        changed = parsePrefix(edit, &prefix);
        if (changed)
            record_put_le(field, 4, prefix);
        break;
    }
    case rule::Text:
        record_put_text(field, cmd->width, edit);
        changed = true;
        break;
    case rule::Toggle:
        record_put_le(field, 4, record_get_le(field, 4) != 0 ? 0u : 1u);
        changed = true;
        break;
    default: changed = applyOwnRule(*cmd, value, edit); break;
    }
    if (changed && m_pProfile)
        m_pProfile->forceOBJModified(1);
    if (cmd->then == Rebuild)
        recreateChild(0);
    else
        onInitChild();
    return 0;
}
