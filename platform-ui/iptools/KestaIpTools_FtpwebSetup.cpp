// The "Setup" sub-tab of the Web/FTP tab.
#include "platform-ui/iptools/KestaIpTools_FtpwebSetup.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebSetups.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/strtable/QuorStrTable.h"

#include <deque>
#include <vector>

namespace {

// Builds the mode boxes of the tab and, under them, the setup tab that fits the parent's current
// mode. The boxes come from one .def table, filtered by the address family stored in the port's UI
// settings. onCreateChild creates them without a selection and onMaintain selects the stored
// values later. onCommand takes a choice the other way: it stores the word, updates the parent,
// then rebuilds the children. The UI settings are the shared state, so a word must be stored
// before anything that reads it runs.
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kComboStyle = 0x8400000;

struct SMode {
    int row, id;
    const char* const* label;
    int word, family;
};

struct SModeItem {
    int id, value;
    const char* const* text;
};

// The .def file is read twice with one of the two macros left empty each time: first for the
// boxes, then for their items. The id links an item to its box.
#define KESTA_FTPWEB_MODE(row, id, label, word, family) {row, id, label, word, family},
#define KESTA_FTPWEB_MODE_ITEM(id, value, text)
const SMode kModes[] = {
#include "platform-ui/iptools/KestaFtpwebModeRows.def"
};
#undef KESTA_FTPWEB_MODE
#undef KESTA_FTPWEB_MODE_ITEM

#define KESTA_FTPWEB_MODE(row, id, label, word, family)
#define KESTA_FTPWEB_MODE_ITEM(id, value, text) {id, value, text},
const SModeItem kModeItems[] = {
#include "platform-ui/iptools/KestaFtpwebModeRows.def"
};
#undef KESTA_FTPWEB_MODE
#undef KESTA_FTPWEB_MODE_ITEM

constexpr int kModeRows = 2;

}  // namespace

CKestaIpTools_FtpwebSetup::CKestaIpTools_FtpwebSetup(const char* name, int port, stIPC_IPTOOLS_uiprof* ui,
                                                     CKestaNetClient* net)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pNetClient(net),
      m_pUI(ui)
{
}

int CKestaIpTools_FtpwebSetup::onCreateChild()
{
    const auto [rc, width, title, rowH] = kestaTabFrame(this);
    int32_t family = 0;
    kestaIpToolsGetUIWord(m_pUI, CKestaIpTools_Ftpweb::UIWORD_FAMILY, &family);

    // The window table holds raw pointers into these lists, so a list must be full before its
    // data() is taken, and all must live until createChildWindows has returned.
    std::deque<std::vector<_QUORCTRL_COMBOBOXITEM>> lists;
    std::vector<_QUOR_CTRLDATA> table;
    for (const SMode& m : kModes) {
        // Family 0 marks a row for every family. With a stored family of 2, rows marked 0 and 2
        // stay and a row marked 1 is dropped.
        if (m.family != 0 && m.family != family)
            continue;
        lists.emplace_back();
        for (const SModeItem& i : kModeItems)
            if (i.id == m.id)
                lists.back().push_back({i.value, *i.text});
        // The position follows the row number, not the count of boxes made so far, so a dropped
        // entry does not move the others.
        const int y = rc.top + m.row * rowH;
        table.push_back(
            {"quorstatic", kLabelStyle, rc.left, y, title, rowH, 0, *m.label, nullptr, nullptr, 0, nullptr});
        table.push_back({"vcombobox", kComboStyle, rc.left + title, y, width - title, rowH, m.id, "", *m.label, nullptr,
                         static_cast<int32_t>(lists.back().size()), lists.back().data()});
    }
    int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;

    // Room for both mode rows is kept even when one is filtered out. With rc.top 10 and rowH 30
    // the setup tab starts at 70.
    const int top = rc.top + kModeRows * rowH;
    auto* parent = dynamic_cast<CKestaIpTools_Ftpweb*>(getParent());
    if (parent) {
        if (parent->isInFtpgetMode())
            createFtpGetSetup(top);
        else if (parent->isInFtpputMode())
            createFtpPutSetup(top);
        else if (parent->isInHttpgetMode())
            createHttpGetSetup(top);
        else if (parent->isInBrowserMode())
            createHttpBrowseSetup(top);
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return 0;
}

// Takes over sub: when its window can't be created, sub is deleted here and the caller must not
// use it again. The window spans the client width and reaches from top to the bottom edge, so a
// client height of 400 and a top of 70 give it 330.
int CKestaIpTools_FtpwebSetup::createSub(CWnd* sub, int id, int top)
{
    if (!sub)
        return -1;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!sub->createWindow(rc.left, top, rc.right - rc.left, rc.bottom - top, id, this, WS_VISIBLE, 0)) {
        delete sub;
        return -1;
    }
    return 0;
}

int CKestaIpTools_FtpwebSetup::createFtpGetSetup(int top)
{
    // A missing net client, or a sub-client of another type, ends as null; the setup tab is still
    // created and then has no profile.
    auto* client = m_pNetClient ? dynamic_cast<CKestaNetTestClient_ftpget*>(m_pNetClient->getClient_ftpget()) : nullptr;
    return createSub(new CKestaIpTools_FtpgetSetup("ftpget setup", m_iPortID, client), IDC_FTPGET, top);
}

int CKestaIpTools_FtpwebSetup::createFtpPutSetup(int top)
{
    auto* client = m_pNetClient ? dynamic_cast<CKestaNetTestClient_ftpput*>(m_pNetClient->getClient_ftpput()) : nullptr;
    return createSub(new CKestaIpTools_FtpputSetup("ftpput setup", m_iPortID, client, m_pUI), IDC_FTPPUT, top);
}

int CKestaIpTools_FtpwebSetup::createHttpGetSetup(int top)
{
    auto* client =
        m_pNetClient ? dynamic_cast<CKestaNetTestClient_httpget*>(m_pNetClient->getClient_httpget()) : nullptr;
    return createSub(new CKestaIpTools_HttpgetSetup("httpget setup", m_iPortID, client), IDC_HTTPGET, top);
}

int CKestaIpTools_FtpwebSetup::createHttpBrowseSetup(int top)
{
    auto* client =
        m_pNetClient ? dynamic_cast<CKestaNetTestClient_webbrowser*>(m_pNetClient->getClient_webbrowser()) : nullptr;
    return createSub(new CKestaIpTools_HttpbrowseSetup("httpbrowse setup", m_iPortID, client), IDC_BROWSE, top);
}

int CKestaIpTools_FtpwebSetup::onMaintain(int)
{
    for (const SMode& m : kModes) {
        int32_t value = 0;
        kestaIpToolsGetUIWord(m_pUI, m.word, &value);
        // A row dropped for its family has no box, hence the test before selecting.
        if (getChild(m.id))
            CKestaRowTable::selectById(this, m.id, value);
    }
    auto* parent = dynamic_cast<CKestaIpTools_Base*>(getParent());
    // Evaluated afresh on each call, so the tab is unlocked again once the parent reports no test
    // to stop. Without a suitable parent it stays editable.
    setReadOnly(parent && parent->isAbleStopTest() ? 1 : 0, 1);
    return 0;
}

void CKestaIpTools_FtpwebSetup::updateParentMode()
{
    if (auto* parent = dynamic_cast<CKestaIpTools_Ftpweb*>(getParent())) {
        parent->updateControlTabs();
        parent->updateResults();
    }
}

int CKestaIpTools_FtpwebSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    for (const SMode& m : kModes) {
        if (m.id != static_cast<int>(id))
            continue;
        bool listed = false;
        // The code counts as a choice only if it is the value of one of this box's items; anything
        // else is ignored and leaves the settings as they are.
        for (const SModeItem& i : kModeItems)
            listed = listed || (i.id == m.id && i.value == static_cast<int>(code));
        if (!listed)
            return 0;
        // The word goes in first because onCreateChild filters by the stored family. The rebuild
        // comes last, as it replaces the box that sent the command.
        kestaIpToolsSetUIWord(m_pUI, m.word, static_cast<int32_t>(code));
        updateParentMode();
        recreateChild(0);
    }
    return 0;
}
