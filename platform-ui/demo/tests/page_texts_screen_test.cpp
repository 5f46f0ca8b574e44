// Every page the platform frame's factory makes, as the platform frame alone
// shows it on a frame buffer with the features' own hooks: each page is
// opened, every tab of every tab control on it is entered, and in each state
// every shown label and button is measured in its window's font against the
// box it is drawn in, and every text drawn (a label's, the text a combo box
// or an edit shows in its text box) is watched by the kit against its box.
// The frame loads the language's fonts. A push button's face strip covers
// the whole button.
#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CBaseButton.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CRadioBox.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTabControl.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "platform-ui/demo/DemoFrame.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "platform-ui/voip/KestaIpTools_VoIPTraceViewPage.h"
#include "platform-ui/voip/VoipRecords.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/KestaIpRecords.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A root of the test's own: the platform's folders and the kit's images and
// font stubs in the unit's resource folder.
class CPageRoot {
public:
    CPageRoot()
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_dir.Path().c_str());
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_dir.Path().c_str());
        for (const char* d :
             {"/tmp", "/tmp/var", "/tmp/var/run", "/tmp/var/etc", "/usr", "/usr/local", "/usr/local/lib",
              "/usr/local/kesta", "/usr/local/kesta/lib", "/usr/local/kesta/share", "/usr/local/kesta/share/res",
              "/usr/local/kesta/share/res/keys", "/var", "/var/run", "/home", "/home/kesta"})
            mkdir((m_dir.Path() + d).c_str(), 0700);
        for (const char* d : {"bitmaps", "fonts"})
            if (symlink((std::string(GUI_TEST_RES_DIR "/res/") + d).c_str(),
                        (m_dir.Path() + "/usr/local/kesta/share/res/" + d).c_str()) != 0)
                ADD_FAILURE() << "no link to the kit's " << d;
    }
    ~CPageRoot()
    {
        kesta_fakeroot[0] = 0;
        kesta_fakehome[0] = 0;
    }
    const std::string& path() const { return m_dir.Path(); }

private:
    qvfb::test::CTempDir m_dir;
};

// A text that does not fit: where, what, how wide, in how much room.
struct SFault {
    std::string where;
    std::string text;
    int width;
    int box;
};

std::string describe(const SFault& f)
{
    std::ostringstream s;
    s << f.where << " \"" << f.text << "\": " << f.width << " in " << f.box;
    return s.str();
}

int clientWidth(HWND w)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(w, &rc);
    return rc.right - rc.left;
}

int clientHeight(HWND w)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(w, &rc);
    return rc.bottom - rc.top;
}

int textWidth(HWND w, const char* text)
{
    HDC dc = GetClientDC(w);
    SIZE size{0, 0};
    GetTextExtent(dc, text, -1, &size);
    ReleaseDC(dc);
    return static_cast<int>(size.cx);
}

// The height a wrapped label's text takes in its width, as its paint lays it
// out (4 pixels of indent), and the widest line.
void wrappedExtent(HWND w, const char* text, int* height, int* widest)
{
    HDC dc = GetClientDC(w);
    RECT rc{0, 0, clientWidth(w), clientHeight(w)};
    *height = DrawTextEx2(dc, text, -1, &rc, 4, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT, nullptr);
    *widest = rc.right - rc.left;
    ReleaseDC(dc);
}

// The faults of one shown window.
void checkWindow(CWnd* wnd, const std::string& where, std::vector<SFault>* faults)
{
    HWND w = wnd->getHwnd();
    const char* caption = GetWindowCaption(w);
    const bool text = caption && *caption;
    const int width = clientWidth(w);
    if (dynamic_cast<CStatic*>(wnd) && text) {
        if (GetWindowStyle(w) & QSS_WORDWRAP) {
            int height = 0, widest = 0;
            wrappedExtent(w, caption, &height, &widest);
            if (height > clientHeight(w))
                faults->push_back({where + " rows", caption, height, clientHeight(w)});
            if (widest > width)
                faults->push_back({where, caption, widest, width});
        } else if (textWidth(w, caption) > width) {
            faults->push_back({where, caption, textWidth(w, caption), width});
        }
    } else if (auto* button = dynamic_cast<CBaseButton*>(wnd)) {
        if (text && textWidth(w, caption) > width)
            faults->push_back({where, caption, textWidth(w, caption), width});
        BITMAP* face = nullptr;
        SendMessage(w, VBTNM_GETIMAGE, reinterpret_cast<WPARAM>(&face), 0);
        if (face && button->getIconName()) {
            const int cells = GetWindowStyle(w) & VBTNS_3STATEIMAGE ? 3 : 4;
            const int cell = static_cast<int>(face->bmWidth) / cells;
            if (cell < width)
                faults->push_back({where + " face of " + button->getIconName(), caption ? caption : "", cell, width});
        }
    } else if ((dynamic_cast<CCheckBox*>(wnd) || dynamic_cast<CRadioBox*>(wnd)) && text) {
        // The stock mark is 20 pixels square, widened to the box's height.
        const int h = clientHeight(w);
        const int room = width - (h > 20 ? h : 20);
        if (textWidth(w, caption) > room)
            faults->push_back({where, caption, textWidth(w, caption), room});
    }
}

std::string nameOf(CWnd* w)
{
    std::ostringstream s;
    s << (w->getName() && *w->getName() ? w->getName() : "?") << "#" << w->getID();
    return s.str();
}

// The texts drawn wider or taller than their boxes since the watch started
// (the kit's extent and the glyphs' ink: a label's, and the text a combo box
// or an edit shows in its text box), by their nearest window object; the
// watch starts again.
void watchedTexts(const std::string& where, std::vector<SFault>* faults)
{
    kit_test_pump();
    KIT_TEXT_OVERFLOW e{};
    for (int i = 0; kit_test_text_overflow_get(i, &e); ++i) {
        CWnd* w = nullptr;
        for (HWND h = e.hwnd; !w && h != HWND_INVALID && h != 0; h = GetParent(h))
            w = CWnd::fromHwnd(h);
        std::ostringstream at;
        at << where << "/" << (w ? nameOf(w) : "?") << " box (" << e.box.left << ',' << e.box.top << ")-("
           << e.box.right << ',' << e.box.bottom << ") line (" << e.line.left << ',' << e.line.top << ")-("
           << e.line.right << ',' << e.line.bottom << ')';
        faults->push_back({at.str(), e.text, e.line.right - e.line.left, e.box.right - e.box.left});
    }
    kit_test_text_watch_start();
}

// Every shown window below `parent`, depth first.
void checkTree(CWnd* parent, const std::string& where, std::vector<SFault>* faults)
{
    for (CWnd* c = parent->getNextChild(nullptr); c; c = parent->getNextChild(c)) {
        if (!c->isWindowVisible(0))
            continue;
        const std::string here = where + "/" + nameOf(c);
        checkWindow(c, here, faults);
        checkTree(c, here, faults);
    }
}

// The port's status of its mode marked connected, as the network daemon's
// report leaves it: the test tabs are offered only then.
void markConnected(CKestaNetClient* net)
{
    CKestaResult_NetStat* status = net ? net->getStoreOBJ_NetStat() : nullptr;
    ASSERT_NE(nullptr, status);
    const uint8_t v4[4] = {192, 0, 2, 10};
    if (net->isInDialUpMode()) {
        status->getPtr_DialUp()->set_switchon(1);
        status->getPtr_DialUp()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_DialUp()->set_ipaddr(v4);
    } else {
        status->getPtr_IPv4()->set_iptype(1);
        status->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
        status->getPtr_IPv4()->set_ipaddr(v4);
    }
    ASSERT_EQ(1, net->isNetConnected());
}

class PageTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_screen = std::make_unique<guitest::CScreenSession>(9, 800, 460);
        ASSERT_TRUE(m_screen->ok());
        quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
        std::string error;
        bool up = false;
        // The segment's key comes from the key file's inode; one that another
        // program's segment already has is tried again with another file.
        for (int attempt = 0; attempt < 8 && !up; ++attempt) {
            const std::string pad = m_root.path() + "/key-pad-" + std::to_string(attempt);
            if (FILE* f = std::fopen(pad.c_str(), "w"))
                std::fclose(f);
            unlink((m_root.path() + "/usr/local/kesta/share/res/keys/global").c_str());
            m_daemons = std::make_unique<daemonsim::test::CDaemonsProcess>(m_root.path(), std::vector<std::string>{});
            up = m_daemons->Start(&error);
        }
        ASSERT_TRUE(up) << error;
        CDialog::s_szInfoTop = m_root.path().c_str();
        CKestaMainFrame::_init_sighand();
        m_frame = new CDemoFrame("kesta main frame", INADDR_LOOPBACK, m_daemons->EnginePort(), INADDR_LOOPBACK,
                                 m_daemons->NetworkPort());
        // The dial-up ports' IP tools pages need their network clients:
        // 1004 as the start port, 1005 as the demo's data-card port.
        setenv("KESTA_DEMO_DCARD", "1", 1);
        m_frame->setStartPage(0, 1004);
        m_frame->init(nullptr);
        // The language's fonts, as the demo frame loads them with its string
        // table (which the root does not hold).
        ASSERT_EQ(0, m_frame->loadFonts("en"));
        ASSERT_NE(nullptr, g_stUIScheme.fonts[1]);
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        settle();
    }
    void TearDown() override
    {
        if (m_frame) {
            m_frame->destroyWindow(0);
            delete m_frame;
        }
        if (m_daemons)
            m_daemons->Stop();
        for (int signo : {SIGINT, SIGTERM, SIGIO, SIGUSR1, SIGUSR2, SIGCHLD})
            signal(signo, SIG_DFL);
        CDialog::s_szInfoTop = QOSPEC_MG_MARKER_TOP;
        quorspec_cpluspluswnd_proc_ptr = nullptr;
        g_hUIInputHook = nullptr;
        g_bHideUIApp = 0;
        CBitMap::UnloadAllBitMaps(nullptr);
        CKestaClient::g_buffGlobalSetting = nullptr;
        m_screen.reset();
    }
    // Dispatches the queue; a box that a step opened (a hint that the port
    // must connect first, ...) is answered, as the user taps it away.
    void settle()
    {
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < 20; ++i)
                kit_test_pump();
            CDialog* box = m_frame->getPopupDialog(0);
            if (!box)
                return;
            checkTree(box, "box", &m_faults);
            box->endDialog(1, 0);
        }
    }
    // The frame's shown windows in this state, then every tab of every tab
    // control below `root` in turn, as a tap on it asks for it.
    void walk(CWnd* root, const std::string& where, int depth)
    {
        checkTree(m_frame, where, &m_faults);
        watchedTexts(where, &m_faults);
        stepPageBoxes(root, where);
        if (depth > 4)
            return;
        std::vector<CTabControl*> tabs;
        auto* self = depth == 0 ? dynamic_cast<CTabControl*>(root) : nullptr;
        if (self && self->getTabCount() > 0)
            tabs.push_back(self);
        else
            collectTabs(root, &tabs);
        for (CTabControl* tab : tabs) {
            const int count = tab->getTabCount();
            const std::string name = nameOf(tab);
            for (int i = 0; i < count; ++i) {
                _QUORCTRL_TABCONTROLITEM item{};
                if (tab->getTabDataByIndex(&item, i) != 0)
                    continue;
                tab->onTabChangeNotify(item.id, i);
                settle();
                // The tab control may have been rebuilt by the change.
                if (tab != root && !stillThere(root, tab))
                    return;
                walk(tab, where + " " + name + " tab " + std::to_string(item.id), depth + 1);
            }
        }
    }
    // Every further position of each shown page spin box below `root`,
    // stepped by a tap on its right arrow as the user steps it.
    void stepPageBoxes(CWnd* root, const std::string& where)
    {
        std::vector<CHorizSpinBox*> boxes;
        collect(root, &boxes);
        for (CHorizSpinBox* box : boxes) {
            int size = 0;
            if (box->getSize(&size) != 0)
                continue;
            const std::string name = nameOf(box);
            for (int k = 1; k < size; ++k) {
                if (!stillThere(root, box))
                    return;
                RECT rc{0, 0, 0, 0};
                box->getClientRect(&rc);
                int x = rc.right - (rc.bottom - rc.top) / 2, y = (rc.top + rc.bottom) / 2;
                ClientToScreen(box->getHwnd(), &x, &y);
                ASSERT_TRUE(m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
                settle();
                checkTree(m_frame, where + " " + name + " position " + std::to_string(k), &m_faults);
                watchedTexts(where + " " + name + " position " + std::to_string(k), &m_faults);
            }
        }
    }
    template <class T>
    static void collect(CWnd* w, std::vector<T*>* out)
    {
        for (CWnd* c = w->getNextChild(nullptr); c; c = w->getNextChild(c)) {
            if (!c->isWindowVisible(0))
                continue;
            if (auto* t = dynamic_cast<T*>(c))
                out->push_back(t);
            else
                collect(c, out);
        }
    }
    // The shown tab controls with tabs below `w`, not those inside another.
    static void collectTabs(CWnd* w, std::vector<CTabControl*>* out)
    {
        for (CWnd* c = w->getNextChild(nullptr); c; c = w->getNextChild(c)) {
            if (!c->isWindowVisible(0))
                continue;
            auto* tab = dynamic_cast<CTabControl*>(c);
            if (tab && tab->getTabCount() > 0)
                out->push_back(tab);
            else
                collectTabs(c, out);
        }
    }
    static bool stillThere(CWnd* root, CWnd* w)
    {
        for (CWnd* c = root->getNextChild(nullptr); c; c = root->getNextChild(c))
            if (c == w || stillThere(c, w))
                return true;
        return false;
    }
    // Opens the page over the home page, walks it and closes it again.
    void visit(int id, const void* param, int size, const std::string& label)
    {
        SCOPED_TRACE(label);
        kit_test_text_watch_start();
        m_frame->gotoPage(id, param, size, 0, 0, 0);
        settle();
        CMainPage* page = m_frame->getMainPage(id);
        ASSERT_NE(nullptr, page) << "the factory makes page " << id;
        walk(page, label, 0);
        kit_test_text_watch_stop();
        m_frame->onClosePage(id, 1);
        settle();
    }

    CPageRoot m_root;
    std::unique_ptr<guitest::CScreenSession> m_screen;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> m_daemons;
    CDemoFrame* m_frame = nullptr;
    std::vector<SFault> m_faults;
};

TEST_F(PageTexts, EveryTextOfEveryPlatformPageFitsItsBox)
{
    // The platform's own rows (the boot and shutdown pages run the settings'
    // steps and are left out; the touch calibration, which keeps the screen
    // until it is done, comes last), then the features' pages.
    std::vector<int> ids;
    size_t count = 0;
    const kestapages::SRow* rows = kestapages::rows(&count);
    for (size_t i = 0; i < count; ++i)
        for (int id = rows[i].first; id <= rows[i].last; ++id)
            if (id != CKestaMainFrame::PAGE_BOOT && id != CKestaMainFrame::PAGE_EXIT && id != 31101 &&
                id != CKestaMainFrame::PAGE_SCREEN)
                ids.push_back(id);
    for (int id : {31103, 33105, 31202, 31203, 33106, 37051})
        ids.push_back(id);
    for (int id : ids)
        visit(id, nullptr, 0, "page " + std::to_string(id));
    // The IP tools page of each port, before and after it connects, and the
    // pages that take a word.
    for (bool connected : {false, true})
        for (int32_t port : {1002, 1004, 1005}) {
            if (connected)
                markConnected(g_pKestaClient->getNetClientOBJ(port));
            const int32_t word = port;
            visit(31101, &word, sizeof word,
                  "ip tools of port " + std::to_string(port) + (connected ? ", connected" : ""));
        }
    // The VoIP tab of the management port in each of its test modes,
    // as if the mode had been chosen there.
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1002) : nullptr;
    stIPC_IPTOOLS_uiprof* ui = net ? net->getUISettings() : nullptr;
    ASSERT_NE(nullptr, ui);
    for (int32_t mode = eVoipIpPhone; mode <= eVoipHadrel; ++mode) {
        ui->words[CKestaIpTools_VoIP::MODE_WORD] = mode;
        ui->words[CKestaIpTools_VoIP::SUBTAB_WORD] = CKestaIpTools_VoIP::IDC_SETUP;
        const int32_t word = 1002;
        visit(31101, &word, sizeof word, "ip tools of port 1002, VoIP mode " + std::to_string(mode));
    }
    // The companion connection page's warning while the port is connected.
    visit(32104, nullptr, 0, "page 32104, port 1002 connected");
    const int32_t detailPort = 1002;
    visit(37052, &detailPort, sizeof detailPort, "capture detail of port 1002");
    SVoipTraceViewRequest trace{};
    trace.portId = 1002;
    visit(CKestaIpTools_VoIPTraceViewPage::PAGE_ID, &trace, sizeof trace, "voip trace view");
    visit(CKestaMainFrame::PAGE_SCREEN, nullptr, 0, "page 32203");

    std::set<std::string> seen;
    for (const SFault& f : m_faults)
        if (seen.insert(describe(f)).second)
            ADD_FAILURE() << describe(f);
}

}  // namespace
