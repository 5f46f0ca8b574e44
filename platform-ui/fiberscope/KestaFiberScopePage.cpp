/*
 * Runs the fiber scope page: it creates the window of the tab in front, loads and unloads the
 * drivers and passes button commands on. onTabChangeNotify deletes the old tab window, creates the
 * new one, sets g_FSFocusTabId and only then resets the tool box, whose buttons depend on that id.
 * onCommand posts a button's command to the tab that handles it, except for Clear All, which asks
 * first and is posted from onPopupClosed.
 */
#include "platform-ui/fiberscope/KestaFiberScopePage.h"

#include "base/qolog.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/fiberscope/KestaFS_Capture.h"
#include "platform-ui/fiberscope/KestaFS_Files.h"
#include "platform-ui/fiberscope/KestaFS_Programs.h"
#include "platform-ui/fiberscope/KestaFS_Setup.h"
#include "platform-ui/fiberscope/KestaFS_ToolBox.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr DWORD kTabStyle = 0x8000000;
constexpr int kInfoId = 30072;
constexpr int kNoButtons = 256;
constexpr int kYesNo = 2;
constexpr int kYes = 6;

const _QUORCTRL_TABCONTROLITEM* tabItems()
{
    // Static so that the returned pointer stays valid; the captions are assigned anew on each call
    // and so follow the string variables.
    static _QUORCTRL_TABCONTROLITEM tabs[3];
    tabs[0] = {CKestaFiberScopePage::TAB_SETUP, g_strFS_Setup, -1};
    tabs[1] = {CKestaFiberScopePage::TAB_CAPTURE, g_strFS_Capture, -1};
    tabs[2] = {CKestaFiberScopePage::TAB_FILES, g_strFS_CapturedFiles, -1};
    return tabs;
}

void post(CWnd* tab, unsigned int id, unsigned int code)
{
    // Without that tab window the command is dropped. The id sits in the low 16 bits and the code
    // above it, so id 30603 with code 0 packs to 30603.
    if (tab)
        CWnd::postWndMessage(tab, MSG_COMMAND, static_cast<WPARAM>((id & 0xFFFFu) | (code << 16)),
                             static_cast<LPARAM>(-1));
}

}  // namespace

CKestaFiberScopePage::CKestaFiberScopePage(const char* name) : CMainPage(name, 3, tabItems())
{
    g_FSFocusTabId = IDC_SETUP;
    // resultDir comes first, because scopeDir lies inside it by default and mkdir makes a single
    // level. A directory already there is no error.
    for (const std::string& dir : {kestaFS_path(g_stKestaFSSettings.resultDir), kestaFS_dir()})
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            quorlog(0, "mkdir(%s) failed!(errno=%d)", dir.c_str(), errno);
}

CKestaFiberScopePage::~CKestaFiberScopePage()
{
    g_FSFocusTabId = IDC_SETUP;
    // The capture goes before its drivers.
    CKestaFS_Capture::stopCapture();
    // Does not depend on m_iDriversLoaded, so it runs even if Capture was not entered. This step
    // can take up to driverWaitMs, plus killWaitMs if the program has to be killed.
    kestaFS_run(kestaFS_path(g_stKestaFSSettings.rmmod));
    m_iDriversLoaded = 0;
}

CToolBox* CKestaFiberScopePage::allocToolBox()
{
    return new CKestaFS_ToolBox("Fiber Scope toolbox", this);
}

int CKestaFiberScopePage::getTopNavigationText(char* text, size_t size)
{
    if (text)
        std::snprintf(text, size, "%s", g_strFS_TopNav);
    return 1;
}

int CKestaFiberScopePage::createTab(CTabControl* tab, int id)
{
    return placeChild(tab, id, kTabStyle | WS_VISIBLE);
}

int CKestaFiberScopePage::createSetupUI(int id)
{
    return createTab(new CKestaFS_Setup(g_strFS_Setup, this), id);
}

int CKestaFiberScopePage::createCaptureUI(int id)
{
    return createTab(new CKestaFS_Capture(g_strFS_Capture, this), id);
}

int CKestaFiberScopePage::createFilesUI(int id)
{
    return createTab(new CKestaFS_Files(g_strFS_CapturedFiles, this), id);
}

int CKestaFiberScopePage::onCreateChild()
{
    createSetupUI(IDC_SETUP);
    setCurTabById(TAB_SETUP);
    return CMainPage::onCreateChild();
}

int CKestaFiberScopePage::onTabChangeNotify(int newTab, int)
{
    // Only the tab in front has a window: whichever there is goes, even when
    // the same tab is picked again.
    setCurTabById(newTab);
    // Done before the switch, because the new window may take the same id as the old one.
    for (int id : {IDC_SETUP, IDC_CAPTURE, IDC_FILES})
        if (CWnd* child = getChild(id))
            delete child;
    switch (newTab) {
    case TAB_CAPTURE:
        createCaptureUI(IDC_CAPTURE);
        setCurTabById(TAB_CAPTURE);
        g_FSFocusTabId = IDC_CAPTURE;
        if (!m_iDriversLoaded) {
            popInfoDialog(kInfoId, "Information", "Loading ...", kNoButtons, 5, nullptr, 48, 0);
            kestaFS_run(kestaFS_path(g_stKestaFSSettings.insmod));
            m_iDriversLoaded = 1;
        }
        break;
    case TAB_FILES:
        createFilesUI(IDC_FILES);
        setCurTabById(TAB_FILES);
        g_FSFocusTabId = IDC_FILES;
        break;
    case TAB_SETUP:
        createSetupUI(IDC_SETUP);
        setCurTabById(TAB_SETUP);
        g_FSFocusTabId = IDC_SETUP;
        break;
    default: setCurTabByIndex(-1); break;
    }
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(-1);
    return 0;
}

int CKestaFiberScopePage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    switch (id) {
    // The numbers are those of kOrder in the tool box: 30602 and 30604 are delete and compare, for
    // the files tab; 30601, 30605 and 30606 are capture, save and stop.
    case 30602:
    case 30604: post(getChild(IDC_FILES), id, code); break;
    case 30601:
    case 30605:
    case 30606: post(getChild(IDC_CAPTURE), id, code); break;
    case 30603:
        popInfoDialog(kInfoId, "Information", "Are you sure you want to delete all captured files?", kYesNo, 0, this,
                      32, 0);
        break;
    default: break;
    }
    return 0;
}

int CKestaFiberScopePage::onPopupClosed(int id, int code)
{
    quorlog(0, "CKestaFiberScopePage:onPopupClosed(), id=%d, code=%d", id, code);
    // The "Loading ..." dialog and the question share kInfoId, so only the code tells a Yes;
    // another answer does nothing.
    if (id == kInfoId && code == kYes)
        post(getChild(IDC_FILES), 30603, 0);
    return 0;
}
