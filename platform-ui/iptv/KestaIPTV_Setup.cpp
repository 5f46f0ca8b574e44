/*
 * Builds the Setup tab's sub-tabs on demand and fills the probe list page by page. Which sub-tab
 * is open is not stored: it is read from the child windows that exist, so creating and deleting a
 * child is what changes the state. A tab change swaps the children and resets the tool box, and
 * maintain messages are handed down to the open child. The probe view creates empty cells first,
 * then a maintain reads the client's probe result afresh and writes one page of channels into
 * them.
 */
#include "platform-ui/iptv/KestaIPTV_Setup.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptv/KestaIPTV_Setup_Editor.h"
#include "platform-ui/iptv/KestaIptvTables.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "store/features/KestaIptvRecords.h"
#include "store/records/RecordRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The decimal form of 0xEF75, the selection code the Analysis views test for.
constexpr unsigned kPageStepped = 61301;
constexpr DWORD kLabelStyle = 0x8400400, kValueStyle = 0x8400000;

// Captions filled from the string table once it is loaded.
_QUORCTRL_TABCONTROLITEM* subTabs()
{
    // Static, because the base class is handed a pointer to the array; each call refills the same
    // two entries.
    static _QUORCTRL_TABCONTROLITEM items[2] = {};
    items[0] = {CKestaIPTV_Setup::IDT_EDITOR, g_strIPTVSubEditor, -1};
    items[1] = {CKestaIPTV_Setup::IDT_PROBE, g_strIPTVSubProbe, -1};
    return items;
}

const stIPC_IPTV_probe* probeOf(CKestaNetTestClient_iptv* iptv)
{
    // Null without a client or a result object. The pointer leads into the result's own buffer, so
    // it is borrowed and fetched again at each maintain.
    CStoreOBJ_base* result = iptv ? iptv->getResultOBJ_probe() : nullptr;
    return result ? static_cast<const stIPC_IPTV_probe*>(result->getStoreBuffPtr()) : nullptr;
}

}  // namespace

// ---- the Setup tab ----

CKestaIPTV_Setup::CKestaIPTV_Setup(const char* name, int port) : CKestaIPTVTest_Base(name, port, 2, subTabs()) {}

int CKestaIPTV_Setup::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    // The editor is the sub-tab shown first. The child is built before its tab is selected, and
    // the maintain is posted last, when there is a child to receive it.
    createEditorUI();
    setCurTabById(IDT_EDITOR);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIPTV_Setup::onMaintain(int arg)
{
    // At most one of the two is normally built, so the test for each child picks the open one. arg
    // goes on unchanged, as the probe list uses it to choose its page.
    for (const int id : {IDT_PROBE, IDT_EDITOR})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, arg);
    return 0;
}

int CKestaIPTV_Setup::currentSub()
{
    // 0 means that neither child exists. If both did, the editor would win.
    if (getChild(IDT_EDITOR))
        return IDT_EDITOR;
    return getChild(IDT_PROBE) ? IDT_PROBE : 0;
}

int CKestaIPTV_Setup::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaIPTV_Setup;
    // Pairs each tab id with the methods that build and remove its child, which lets kestaSwapView
    // do any swap from this table. A further sub-tab needs a row here, an entry in subTabs and a
    // test in currentSub.
    static const SKestaTabView<Tab> kViews[] = {
        {IDT_EDITOR, &Tab::createEditorUI, &Tab::deleteEditorUI},
        {IDT_PROBE, &Tab::createProbeUI, &Tab::deleteProbeUI},
    };
    const int current = currentSub();
    // Choosing the open tab again must not rebuild it, which would lose the state of its controls.
    if (id == current)
        return 0;
    // The tab marked as current is the index that kestaSwapView returns, which need not be the one
    // chosen.
    setCurTabByIndex(kestaSwapView(*this, current, id, index, kViews));
    resetToolBox(-1);
    return 0;
}

int CKestaIPTV_Setup::createSub(int id, CKestaIPTVTest_Base* sub)
{
    // Removes an earlier child with the same id, so that two never share one. The new object
    // already exists by then, since the callers construct it in the argument.
    if (getChild(id))
        deleteChildWindow(id);
    return placeChild(sub, id);
}

int CKestaIPTV_Setup::createEditorUI()
{
    return createSub(IDT_EDITOR, new (std::nothrow) CKestaIPTV_Setup_Editor("Editor", m_iPortID));
}

int CKestaIPTV_Setup::createProbeUI()
{
    return createSub(IDT_PROBE, new (std::nothrow) CKestaIPTV_Setup_Probe("Probe", m_iPortID));
}

int CKestaIPTV_Setup::deleteEditorUI()
{
    // With no such child this does nothing and still returns 0.
    if (getChild(IDT_EDITOR))
        deleteChildWindow(IDT_EDITOR);
    return 0;
}

int CKestaIPTV_Setup::deleteProbeUI()
{
    if (getChild(IDT_PROBE))
        deleteChildWindow(IDT_PROBE);
    return 0;
}

int CKestaIPTV_Setup::isProbePage()
{
    return currentSub() == IDT_PROBE ? 1 : 0;
}

int CKestaIPTV_Setup::isEditorPage()
{
    return currentSub() == IDT_EDITOR ? 1 : 0;
}

CStoreOBJ_base* CKestaIPTV_Setup::getSavingOBJ(char* title, size_t size)
{
    // title may be null when the caller wants the object only. The text is cut to size, terminator
    // included.
    if (title)
        std::snprintf(title, size, "%s", "IPTV Probe Result");
    return m_pIptvClient ? m_pIptvClient->getResultOBJ_probe() : nullptr;
}

int CKestaIPTV_Setup::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    // Names the CKestaIpTools_Base version directly, so an override in a class between the two is
    // not run. Its result is dropped and 0 returned.
    CKestaIpTools_Base::saveResultBegin(result, name);
    return 0;
}

// ---- the Probe sub-tab ----

int CKestaIPTV_Setup_Probe::onCreateChild()
{
    CKestaIPTVTest_Base::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int row = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    // Two equal columns share what is left of the 40 pixel margin: a width of 840 gives 400 each.
    const int left = rc.left + 40, column = (rc.right - left) / 2;
    std::vector<_QUOR_CTRLDATA> table;
    table.push_back(
        {"quorstatic", kLabelStyle, left, rc.top, column, row, 0, g_strIPTVChanName, nullptr, nullptr, 0, nullptr});
    table.push_back({"quorstatic", kLabelStyle, left + column, rc.top, column, row, 0, g_strIPTVChanAddress, nullptr,
                     nullptr, 0, nullptr});
    for (int r = 0; r < ROWS; ++r) {
        const int y = rc.top + (r + 1) * row;
        table.push_back(
            {"quorstatic", kValueStyle, left, y, column, row, IDC_NAME + r, "", nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", kValueStyle, left + column, y, column, row, IDC_ADDRESS + r, "", nullptr,
                         nullptr, 0, nullptr});
    }
    // A failure here ends the method before the page box is made and before a maintain is posted.
    if (createChildWindows(static_cast<int>(table.size()), table.data()) != 0)
        return -1;
    m_pPageBox = new (std::nothrow) CHorizSpinBox(g_strKestaPageInfoText, 1);
    const int boxW = (rc.right - rc.left) * 2 / 5;
    if (m_pPageBox && !m_pPageBox->createWindow(rc.left + (rc.right - rc.left - boxW) / 2, rc.bottom - row, boxW, row,
                                                IDC_PAGE, this, WS_VISIBLE, 0)) {
        // The list also works without a page box, so the failed box is dropped and the method goes
        // on to return 0.
        delete m_pPageBox;
        m_pPageBox = nullptr;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIPTV_Setup_Probe::onMaintain(int arg)
{
    const stIPC_IPTV_probe* probe = probeOf(m_pIptvClient);
    const int n = probe ? static_cast<int>(kestaIPTV_chanCount(*probe)) : 0;
    // Rounds up: 14 channels give 2 pages and 15 give 3. An empty list still counts as one page.
    const int pages = n > 0 ? (n + ROWS - 1) / ROWS : 1;
    int page = -1;
    if (m_pPageBox)
        m_pPageBox->getCurIndex(&page);
    // -1 asks for the last page; it is also what page holds when there is no box to ask. The
    // returned page is the one drawn.
    page = kestaShowPage(m_pPageBox, pages, arg == 0 ? -1 : page);
    for (int r = 0; r < ROWS; ++r) {
        // Channel index over all pages: row 0 of page 2 is channel 14, shown as "chan 15".
        const int i = page * ROWS + r;
        // Rows past the last channel are emptied and disabled, or they would keep the text of the
        // page shown before.
        if (i >= n) {
            for (const int id : {IDC_NAME + r, IDC_ADDRESS + r}) {
                setChildCaption(id, "");
                enableChildWindow(id, 0);
            }
            continue;
        }
        enableChildWindow(IDC_NAME + r, 1);
        enableChildWindow(IDC_ADDRESS + r, 1);
        char name[32], address[64];
        std::snprintf(name, sizeof name, "chan %d", i + 1);
        // A host fills its 32 bytes without a terminator at most.
        const char* host = reinterpret_cast<const char*>(probe->chan_hosts() + KESTA_IPTV_HOST_SIZE * i);
        // Ports lie packed as 4-byte little-endian numbers, so the one for channel i starts at
        // byte 4 * i.
        const int port = static_cast<int32_t>(record_get_le(probe->chan_ports() + 4 * i, 4));
        // The precision stops the copy after the host field's size even when no terminator is
        // found there.
        std::snprintf(address, sizeof address, "%.*s:%d", KESTA_IPTV_HOST_SIZE, host, port);
        setChildCaption(IDC_NAME + r, name);
        setChildCaption(IDC_ADDRESS + r, address);
    }
    return 0;
}

int CKestaIPTV_Setup_Probe::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != IDC_PAGE || code != kPageStepped || !m_pPageBox)
        return 0;
    int selected = -1;
    // The pick has to become the current index before the maintain, which reads getCurIndex. If
    // the pick can't be read, the present page is drawn again.
    if (m_pPageBox->getSelIndex(&selected) == 0 && selected >= 0)
        m_pPageBox->setCurIndex(selected);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    return 0;
}
