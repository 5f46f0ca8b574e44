/*
 * Edits the stream settings of the analysis profile directly in the profile's store buffer. The
 * rows, combo items and warnings come from one .def list, read three times with different macros.
 * A finished edit or a combo choice reaches onCommand, which checks it, writes it to the setup,
 * marks the profile as modified and sends a maintain. The maintain then copies the setup back to
 * the controls, so a rejected entry is replaced by the stored value. Loading another profile
 * rebuilds the rows and runs the same maintain.
 */
#include "platform-ui/iptv/KestaIPTV_Setup_Editor.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/StoreOBJ_base.h"
#include "store/features/KestaIptvRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr unsigned kProfileLoaded = 60101;
constexpr unsigned kEditDone = 61201;
constexpr DWORD kLabelStyle = 0x8400400, kControlStyle = 0x8400000;
constexpr DWORD kMediumDialog = 0x20;
// Added to a control's id to get the id of its label, so that a rebuild can find and delete the
// label too.
constexpr int kLabelOffset = 1000;
// Longest host or port text read from a control, without the terminator.
constexpr int kTextMax = 63;

// label points to the string variable, so its text is read when the grid is built. caption serves
// two purposes: the caption of a plain control, or the extra text argument of a combo box.
struct SRow {
    int id;
    const char* const* label;
    const char* cls;
    const char* caption;
};

const SRow kRows[] = {
#define KESTA_IPTV_EDITOR_ROW(id, label, cls, caption) {id, &label, cls, caption},
#define KESTA_IPTV_EDITOR_ITEM(id, item, text)
#define KESTA_IPTV_EDITOR_WARNING(id, text)
#include "platform-ui/iptv/KestaIptvEditorRows.def"
#undef KESTA_IPTV_EDITOR_WARNING
#undef KESTA_IPTV_EDITOR_ITEM
#undef KESTA_IPTV_EDITOR_ROW
};

// One choice of the combo box with this id; itemsOf gathers the entries of one id in table order.
struct SItem {
    int id;
    _QUORCTRL_COMBOBOXITEM item;
};

const SItem kItems[] = {
#define KESTA_IPTV_EDITOR_ROW(id, label, cls, caption)
#define KESTA_IPTV_EDITOR_ITEM(id, item, text) {id, {item, text}},
#define KESTA_IPTV_EDITOR_WARNING(id, text)
#include "platform-ui/iptv/KestaIptvEditorRows.def"
#undef KESTA_IPTV_EDITOR_WARNING
#undef KESTA_IPTV_EDITOR_ITEM
#undef KESTA_IPTV_EDITOR_ROW
};

// The WARNING lines of the .def turn into the cases of this switch, so two warnings with the same
// id would not compile. An id without a warning gives null.
const char* warningText(int id)
{
    switch (id) {
#define KESTA_IPTV_EDITOR_ROW(id, label, cls, caption)
#define KESTA_IPTV_EDITOR_ITEM(id, item, text)
#define KESTA_IPTV_EDITOR_WARNING(id, text) \
    case id:                                \
        return text;
#include "platform-ui/iptv/KestaIptvEditorRows.def"
#undef KESTA_IPTV_EDITOR_WARNING
#undef KESTA_IPTV_EDITOR_ITEM
#undef KESTA_IPTV_EDITOR_ROW
    default: return nullptr;
    }
}

// The items of one combo box, kept for the box's lifetime.
const std::vector<_QUORCTRL_COMBOBOXITEM>& itemsOf(int id)
{
    // The controls are given a pointer into these lists, so they are static and filled once; a
    // later push_back could move the items. The slot is the id's last digit: 106 uses slot 6. Two
    // combo ids with the same last digit would share one list.
    static std::vector<_QUORCTRL_COMBOBOXITEM> lists[10];
    std::vector<_QUORCTRL_COMBOBOXITEM>& list = lists[id % 10];
    if (list.empty())
        for (const SItem& i : kItems)
            if (i.id == id)
                list.push_back(i.item);
    return list;
}

bool isCombo(const SRow& row)
{
    return std::strcmp(row.cls, "vcombobox") == 0;
}

// Left edge and width of a row's label and control, in eighths of the width.
struct SSpan {
    int labelAt, labelW, controlAt, controlW, line;
};

SSpan spanOf(int id)
{
    switch (id) {
    case CKestaIPTV_Setup_Editor::IDC_TYPE: return {0, 4, 4, 4, 1};
    case CKestaIPTV_Setup_Editor::IDC_HOST: return {0, 2, 2, 4, 2};
    case CKestaIPTV_Setup_Editor::IDC_PORT: return {6, 1, 7, 1, 2};
    default: return {0, 4, 4, 4, id - CKestaIPTV_Setup_Editor::IDC_DIR + 3};
    }
}

}  // namespace

CKestaIPTV_Setup_Editor::CKestaIPTV_Setup_Editor(const char* name, int port) : CKestaIPTVTest_Base(name, port)
{
    // m_pSetup points into the profile's buffer and is taken only once, so it relies on that
    // buffer staying in place. It is null without a client or profile, and then onMaintain and
    // onCommand do nothing.
    m_pProfile = m_pIptvClient ? m_pIptvClient->getProfileOBJ_analys() : nullptr;
    m_pSetup = m_pProfile ? static_cast<stIPTV_analys_setup*>(m_pProfile->getStoreBuffPtr()) : nullptr;
}

int CKestaIPTV_Setup_Editor::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    // The controls have to exist before the maintain that fills them.
    createTableGrid();
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_Setup_Editor::createTableGrid()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left, row = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    // The profile box is made once and kept through rebuilds. onCommand calls this method while
    // handling that box's own message, so the box must not be replaced here.
    if (m_pProfile && !getChild(IDC_PROFILE)) {
        auto* box = new (std::nothrow) CKestaStoreComboBox(g_strIPTVEditProfile, m_pProfile, nullptr);
        // Without a window the box has not become a child, so it is deleted here.
        if (box && !box->createWindow(rc.left, rc.top, width, row, IDC_PROFILE, this, WS_VISIBLE, 0))
            delete box;
    }
    std::vector<_QUOR_CTRLDATA> table;
    for (const SRow& r : kRows) {
        // Removes the control and its label from an earlier build, so that the new ones do not
        // double their ids.
        for (const int id : {r.id, r.id + kLabelOffset})
            if (getChild(id))
                deleteChildWindow(id);
        const SSpan s = spanOf(r.id);
        const int y = rc.top + s.line * row;
        table.push_back({"quorstatic", kLabelStyle, rc.left + width * s.labelAt / 8, y, width * s.labelW / 8, row,
                         r.id + kLabelOffset, *r.label, nullptr, nullptr, 0, nullptr});
        const auto& items = itemsOf(r.id);
        // A combo box gets its item count and list, and its caption goes in the second text field.
        // Other controls get the caption in the first, with no items.
        table.push_back({r.cls, kControlStyle, rc.left + width * s.controlAt / 8, y, width * s.controlW / 8, row, r.id,
                         isCombo(r) ? "" : r.caption, isCombo(r) ? r.caption : nullptr, nullptr,
                         isCombo(r) ? static_cast<int32_t>(items.size()) : 0,
                         isCombo(r) ? const_cast<_QUORCTRL_COMBOBOXITEM*>(items.data()) : nullptr});
    }
    return createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
}

int CKestaIPTV_Setup_Editor::onMaintain(int)
{
    if (!m_pSetup)
        return 0;
    stIPTV_analys_setup& s = *m_pSetup;
    const stIPC_IPV4_result* status = nullptr;
    // status stays null outside IPv4 mode, and the stored host is then shown as it is.
    if (m_pNetClient && m_pNetClient->isInIPv4Mode())
        status = static_cast<const stIPC_IPV4_result*>(m_pNetClient->getNetResultPtr(nullptr));
    CWnd* host = getChild(IDC_HOST);
    // With type 0 the host is read-only and follows the port's address; the other types let the
    // user edit it.
    if (s.connect_type() != 0) {
        if (host)
            host->setReadOnly(0, 0);
    } else {
        if (host)
            host->setReadOnly(1, 0);
        // A unicast stream arrives on the port's own address.
        if (status) {
            const uint8_t* a = status->ipaddr();
            // Room for the longest form, four numbers of three digits with three dots, and the
            // terminator.
            char own[16];
            std::snprintf(own, sizeof own, "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
            s.set_url_host(own);
        }
    }
    setChildCaption(IDC_HOST, s.url_host().c_str());
    // An empty port is filled in the setup itself and not only on screen, so the default becomes
    // part of the profile data.
    if (s.url_port().empty())
        s.set_url_port("1234");
    setChildCaption(IDC_PORT, s.url_port().c_str());
    // Only type 6 uses the directory. For the other types the field is locked and its text left as
    // it is.
    if (s.connect_type() == 6) {
        setChildCaption(IDC_DIR, s.url_dir().c_str());
        if (CWnd* dir = getChild(IDC_DIR))
            dir->setReadOnly(0, 0);
    } else if (CWnd* dir = getChild(IDC_DIR)) {
        dir->setReadOnly(1, 0);
    }
    const struct {
        int id;
        int32_t value;
    } boxes[] = {{IDC_TYPE, s.connect_type()},
                 {106, s.control_type()},
                 {107, s.transport_protocol()},
                 {108, s.codec_protocol()},
                 {109, s.mpeg_type()}};
    // Selects by item value, not by position in the list. Rows that have no control are passed
    // over.
    for (const auto& b : boxes)
        if (getChild(b.id))
            setChildCurItemById(b.id, b.value);
    return 0;
}

int CKestaIPTV_Setup_Editor::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // Ids outside the editor's own range are ignored, as is everything while there is no setup to
    // write to.
    if (id < IDC_PROFILE || id > 109 || !m_pSetup)
        return 0;
    stIPTV_analys_setup& s = *m_pSetup;
    if (id == IDC_PROFILE) {
        if (code == kProfileLoaded) {
            quorlog(2, "profile changed!");
            createTableGrid();
            sendWndMessage(this, MSG_MAINTAIN, 0, 0);
        }
        return 0;
    }
    // The text fields count only once editing is done, so half-typed text is not checked.
    const bool edit = id == IDC_HOST || id == IDC_PORT || id == IDC_DIR;
    if (edit && code != kEditDone)
        return 0;
    char text[256] = "";
    // Host and port are read into at most 64 bytes, the directory into all 256. If the text can't
    // be read, nothing is changed.
    if (edit && getChildCaption(static_cast<int>(id), text, id == IDC_DIR ? sizeof text : kTextMax + 1) != 0)
        return 0;
    // For the combo boxes the notification code is itself the chosen item's value.
    const int32_t value = static_cast<int32_t>(code);
    switch (id) {
    case IDC_TYPE:
        s.set_connect_type(value);
        // Type 1 needs a multicast host, so a multicast default replaces what was there, such as
        // the port's own address left from type 0.
        if (value == 1)
            s.set_url_host("239.255.0.11");
        break;
    case IDC_HOST: {
        // Stored as the four numbers read, nothing of what follows them.
        int n[4] = {0, 0, 0, 0};
        char host[16];
        if (s.connect_type() == 0) {
            // Text that is no address is dropped without a message, and the maintain below shows
            // the stored host again.
            if (_IsIpAddress(text, &n[0], &n[1], &n[2], &n[3])) {
                std::snprintf(host, sizeof host, "%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
                s.set_url_host(host);
            }
        } else if (s.connect_type() == 1) {
            // Both tests have to pass: the first checks for a multicast address, the second reads
            // the four numbers that are stored.
            if (_IsMulticastIpAddress(text) && _IsIpAddress(text, &n[0], &n[1], &n[2], &n[3])) {
                std::snprintf(host, sizeof host, "%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
                s.set_url_host(host);
            } else {
                showMsgBox(IDD_NOT_MULTICAST);
            }
        }
        break;
    }
    case IDC_PORT:
        if (_IsPortNumber(text)) {
            int port = 0;
            // Going through a number normalises the text: an accepted 0080 would be stored as 80.
            std::sscanf(text, "%d", &port);
            char stored[16];
            std::snprintf(stored, sizeof stored, "%d", port);
            s.set_url_port(stored);
        } else {
            showMsgBox(IDD_BAD_PORT);
        }
        break;
    case IDC_DIR: s.set_url_dir(text); break;
    case 106: s.set_control_type(value); break;
    case 107: s.set_transport_protocol(value); break;
    case 108: s.set_codec_protocol(value); break;
    case 109: s.set_mpeg_type(value); break;
    // An id in range but without a case leaves before the profile is marked as modified.
    default: return 0;
    }
    if (m_pProfile)
        m_pProfile->forceOBJModified(1);
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_Setup_Editor::showMsgBox(int id)
{
    const char* message = warningText(id);
    // Without a text no dialog is opened, and -1 is returned.
    if (!message)
        return -1;
    // Holds 63 characters with the line break; a longer message is cut.
    char text[64];
    std::snprintf(text, sizeof text, "%s\n", message);
    // If a dialog with this id is already open, its text is set again, so repeated bad entries do
    // not stack up dialogs.
    if (auto* box = dynamic_cast<CInfoDialog*>(getPopupDialog(id)))
        return box->setInfoText(text);
    return popInfoDialog(id, g_strWarning, text, 2, 0, this, kMediumDialog, 0);
}
