// The network set-up tab of a port and its misc form.
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDialog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <vector>

namespace {

// Lays out one port's network set-up tab from row tables and puts below the rows the set-up tab of
// the mode the network client reports. The constructor looks up the client, its profile and the
// port block once, and the methods treat a null among them as nothing to show or store. A choice
// in a box arrives in onCommand, which writes a new mode into the port block, marks the profile
// modified and then has the page rebuilt through changeTestPort. The misc form keeps this flow and
// overrides only the hooks for port choice, mode choice and dial-up.
constexpr unsigned int kProfileLoaded = 60101;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kComboStyle = 0x8400000;
constexpr DWORD kLargeBox = 0x30;  // the scheme's large size
constexpr int kErrorBox = 30073, kQuestionBox = 30072;

namespace when {
// The enumerators bear the names of the methods that decide them; the namespace keeps the two
// apart, and the row macro adds the prefix.
enum EShown { Always, isWithPortSel, isWithModeSel };
}
enum EKind { Port, Store, Mode };

struct SRow {
    const char* const* label;
    int id;
    EKind kind;
    when::EShown shown;
};

const SRow kRows[] = {
#define KESTA_NETSETUP_ROW(label, id, kind, shown) {label, id, kind, when::shown},
#include "platform-ui/iptools/KestaNetSetupRows.def"
#undef KESTA_NETSETUP_ROW
};

struct SMode {
    int mode;
    const char* const* caption;
    // Not 0 for a mode that is offered only while isWithModeSel_IPV6() is not 0.
    int ipv6;
};

const SMode kModes[] = {
#define KESTA_NETMODE_ITEM(mode, caption, ipv6) {mode, caption, ipv6},
#include "platform-ui/iptools/KestaNetModes.def"
#undef KESTA_NETMODE_ITEM
};

// The misc page's ports, in the box's order.
const struct {
    int port;
    const char* const* caption;
} kMiscPorts[] = {{1002, &g_strManPort}, {1004, &g_strBthPort}, {1005, &g_strDcardPort}};

CKestaNetClient* netClientOf(int port)
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
}

}  // namespace

// Each pointer is derived from one initialised before it, so the declaration order of the members
// in the class matters. The typed null picks the base constructor that takes tab items.
CKestaIpTools_NetSetup::CKestaIpTools_NetSetup(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port),
      m_pNetClient(netClientOf(port)), m_pNetSetup(m_pNetClient ? m_pNetClient->getStoreOBJ_NetSetup() : nullptr),
      m_pUISettings(m_pNetClient ? m_pNetClient->getUISettings() : nullptr),
      m_pPortSet(m_pNetSetup ? m_pNetSetup->getPtr_PortSet() : nullptr)
{
}

CWnd* CKestaIpTools_NetSetup::allocStoreBox(const char* caption)
{
    return m_pNetSetup ? new CKestaStoreComboBox(caption, m_pNetSetup, nullptr) : nullptr;
}

CTabControl* CKestaIpTools_NetSetup::allocPPPoETab()
{
    return new CKestaIpTools_PPPoESetup("PPPoE", m_iPortID, m_pNetSetup);
}

CTabControl* CKestaIpTools_NetSetup::allocIPV4Tab()
{
    return new CKestaIpTools_IPV4Setup("Setup", m_iPortID, m_pNetSetup);
}

CTabControl* CKestaIpTools_NetSetup::allocIPV6Tab()
{
    return new CKestaIpTools_IPV6Setup("Setup", m_iPortID, m_pNetSetup);
}

int CKestaIpTools_NetSetup::onCreatePrepare()
{
    CTabControl::onCreatePrepare();
    // Runs only for a form whose isWithModeSel_IPV6() gives 0, as the mode box would then have no
    // item for the stored mode. A port block comes from a profile, so m_pNetSetup needs no test of
    // its own here.
    if (m_pPortSet && m_pPortSet->mode() == KESTA_NETMODE_IPV6 && !isWithModeSel_IPV6()) {
        quorlog(2, "netmode is changed to IPv4 automatically!");
        m_pPortSet->set_mode(KESTA_NETMODE_IPV4);
        m_pNetSetup->forceOBJModified(1);
    }
    return 0;
}

CTabControl* CKestaIpTools_NetSetup::allocModeTab()
{
    // The client is asked rather than m_pPortSet, so a port without a port block still gets its
    // tab. The first mode that answers yes wins.
    if (!m_pNetClient)
        return nullptr;
    if (m_pNetClient->isInPPPoEMode())
        return allocPPPoETab();
    if (m_pNetClient->isInDialUpMode())
        return allocDialUpTab();
    if (m_pNetClient->isInIPv4Mode())
        return allocIPV4Tab();
    if (m_pNetClient->isInIPv6Mode())
        return allocIPV6Tab();
    return nullptr;
}

int CKestaIpTools_NetSetup::onCreateChild()
{
    quorlog(2, "start ...");
    const auto [rc, width, title, row] = kestaTabFrame(this);
    int y = rc.top + g_stUIScheme.firstRowOffset;

    // The mode box offers the port's profile a mode only where it holds one.
    const bool withMode = isWithModeSel() && m_pPortSet;
    // Must be complete before the row loop: the table entry keeps modes.data(), and a later
    // push_back could move the items.
    std::vector<_QUORCTRL_COMBOBOXITEM> modes;
    for (const SMode& m : kModes)
        if (!m.ipv6 || isWithModeSel_IPV6())
            modes.push_back({m.mode, *m.caption});

    std::vector<_QUOR_CTRLDATA> table;
    // The tops of the port and profile rows, whose boxes are made after the table's controls; -1
    // means the row is not shown.
    int portTop = -1, profileTop = -1;
    for (const SRow& r : kRows) {
        // A skipped row does not advance y, so it leaves no gap. On misc port 1004 isWithModeSel()
        // is 0, and what follows the mode row moves up by one row.
        if ((r.shown == when::isWithPortSel && !isWithPortSel()) || (r.shown == when::isWithModeSel && !withMode))
            continue;
        if (r.label)
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, title, row, 0, *r.label, nullptr, nullptr, 0, nullptr});
        if (r.kind == Port)
            portTop = y;
        else if (r.kind == Store)
            profileTop = y;
        else
            table.push_back({"vcombobox", kComboStyle, rc.left + title, y, width - title, row, IDC_MODE, "",
                             g_strNetMode, nullptr, static_cast<int32_t>(modes.size()), modes.data()});
        y += row;
    }
    // The result covers the table's controls only; a box or tab that cannot be made below does not
    // change it.
    int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;

    // Here and below, an object whose window could not be made is deleted on the spot.
    if (portTop >= 0)
        if (CWnd* box = allocPortSelBox())
            if (!box->createWindow(rc.left + title, portTop, width - title, row, IDC_PORTSEL, this,
                                   WS_VISIBLE | WS_BORDER, 0))
                delete box;
    if (profileTop >= 0 && !getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strIPTLSetupProfile))
            if (!box->createWindow(rc.left, profileTop, width, row, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;
    // The mode's tab takes the height left below the last shown row. There may be none, for
    // example in dial-up mode where allocDialUpTab gives null.
    if (CTabControl* tab = allocModeTab())
        if (!tab->createWindow(rc.left, y, width, rc.bottom - y, IDC_MODETAB, this, WS_VISIBLE, 0))
            delete tab;
    // Posted rather than called, so the read-only state is set after the children exist and this
    // method has returned.
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_NetSetup::onInitChild()
{
    // Also run by onCommand after a refused port change, to put the box back on the port in use.
    setChildCurItemById(IDC_PORTSEL, m_iPortID);
    if (m_pPortSet)
        setChildCurItemById(IDC_MODE, m_pPortSet->mode());
    return 0;
}

int CKestaIpTools_NetSetup::onMaintain(int)
{
    if (m_pNetClient)
        setReadOnly(m_pNetClient->isNetConnected() ? 1 : 0, 1);
    return 0;
}

int CKestaIpTools_NetSetup::setReadOnly(int readOnly, int recursive)
{
    if (!readOnly)
        return CTabControl::setReadOnly(0, recursive);
    // The list leaves out IDC_PORTSEL on purpose, and the base is not called for the whole tab.
    // Children that were not made are passed over, such as the mode box on misc ports 1004 and
    // 1005.
    for (int id : {IDC_PROFILE, IDC_MODE, IDC_MODETAB})
        if (CWnd* child = getChild(id))
            child->setReadOnly(1, recursive);
    return 0;
}

int CKestaIpTools_NetSetup::changeTestPort(int port)
{
    // Works only while the parent is a CKestaIpTools_Base; under another parent nothing is rebuilt
    // and the result is -1.
    auto* setup = dynamic_cast<CKestaIpTools_Base*>(getParent());
    return setup ? setup->changeTestPort(port) : -1;
}

int CKestaIpTools_NetSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // For the mode and port boxes the code is the id of the chosen item; for the profile box it is
    // a notification number.
    const int value = static_cast<int>(code);
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        quorlog(2, "profile changed!");
        changeTestPort(m_iPortID);
    } else if (id == IDC_MODE && m_pPortSet && value >= KESTA_NETMODE_IPV4 && value <= KESTA_NETMODE_PPPOE) {
        // A new mode must be in the block before the rebuild, because onInitChild selects the box
        // from there. Choosing the same mode again rebuilds this tab's children only and does not
        // mark the profile modified.
        if (value != m_pPortSet->mode()) {
            quorlog(2, "netmode changed!");
            m_pPortSet->set_mode(value);
            m_pNetSetup->forceOBJModified(1);
            // Kept as the last step, since the rebuild covers this tab too and no member should be
            // used after it.
            changeTestPort(m_iPortID);
        } else {
            quorlog(2, "netmode not changed");
            recreateChild(0);
        }
    } else if (id == IDC_PORTSEL) {
        auto* box = dynamic_cast<CComboBox*>(getChild(IDC_PORTSEL));
        _QUORCTRL_COMBOBOXITEM item{};
        // Only a port the box offers is taken.
        if (!box || box->getItemById(&item, value) != 0)
            return 0;
        // A 0 means refused or unchanged. If the user picks 1004 on port 1002 and answers No,
        // onInitChild selects 1002 again.
        if (onPortSelChanging(value))
            changeTestPort(value);
        else
            onInitChild();
    }
    return 0;
}

// ---- misc form ----

int CKestaMiscIpTools_NetSetup::isWithModeSel()
{
    return m_iPortID == 1002 ? 1 : 0;
}

CWnd* CKestaMiscIpTools_NetSetup::allocPortSelBox()
{
    // The box reads its items when its window is made, after this returns.
    static _QUORCTRL_COMBOBOXITEM items[3];
    // The array must have room for every entry of kMiscPorts, three now; a further port needs a
    // larger array. The items are filled anew on each call, so they take the captions of the
    // moment.
    int n = 0;
    for (const auto& p : kMiscPorts)
        items[n++] = {p.port, *p.caption};
    return new CComboBox(g_strIPTLSetupPort, nullptr, n, items, nullptr, nullptr, nullptr, nullptr);
}

CTabControl* CKestaMiscIpTools_NetSetup::allocDialUpTab()
{
    if (m_iPortID == 1004)
        return KestaMiscIpTools_allocBluetoothDialUpTab(m_iPortID);
    if (m_iPortID == 1005)
        return KestaMiscIpTools_allocDatacardDialUpTab(m_iPortID);
    return nullptr;
}

int CKestaMiscIpTools_NetSetup::isAbleBluetoothDialUp(char* reason, size_t size)
{
    return KestaMiscIpTools_isAbleBluetoothDialUp(reason, size);
}

int CKestaMiscIpTools_NetSetup::isAbleDatacardDialUp(char* reason, size_t size)
{
    return KestaMiscIpTools_isAbleDatacardDialUp(reason, size);
}

int CKestaMiscIpTools_NetSetup::onPortSelChanging(int port)
{
    // The port already in use is turned down without a question.
    if (port == m_iPortID)
        return 0;
    char reason[KESTA_IPTOOLS_REASON_SIZE] = "";
    // Only the chosen port's own check runs and fills the reason; 1002 has no check and goes
    // straight to the question.
    if ((port == 1004 && !isAbleBluetoothDialUp(reason, sizeof reason)) ||
        (port == 1005 && !isAbleDatacardDialUp(reason, sizeof reason))) {
        modalInfoDialog(kErrorBox, g_strError, reason, MB_OK, 0, this, kLargeBox, 0);
        return 0;
    }
    // Any answer but Yes counts as No.
    return modalInfoDialog(kQuestionBox, g_strWarning, g_strIPTLChangePortAsk, MB_YESNO, 0, this, kLargeBox, 0) == IDYES
               ? 1
               : 0;
}
