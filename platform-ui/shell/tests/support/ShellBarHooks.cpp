// The tests' definitions of the top bar's and the menu entry's feature
// hooks, in place of the stock ones.
#include "platform-ui/shell/tests/support/ShellBarHooks.h"

#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

namespace shelltest {

SBarHooks& barHooks()
{
    // Made at the first call and then shared by the hooks and the tests; assigning a fresh
    // SBarHooks to the reference resets it.
    static SBarHooks h;
    return h;
}

}  // namespace shelltest

using shelltest::barHooks;

namespace {

int icons(const char* feature, int type, int port, int* ids)
{
    // The call is noted before the test's function answers, so it shows up in seen even when no
    // function is set and the answer is 0.
    barHooks().seen.push_back(std::string("icons ") + feature + " " + std::to_string(type));
    return barHooks().icons ? barHooks().icons(feature, type, port, ids) : 0;
}

}  // namespace

CWnd* CKestaTopBar::allocChildCtrl_bluetooth(int)
{
    // The feature adds no window of its own to the bar; only its icon question is played.
    return nullptr;
}

int CKestaTopBar::isNeedUpTopIcons_bluetooth(int type, int port, int* ids)
{
    return icons("bluetooth", type, port, ids);
}

CWnd* CKestaTopBar::allocChildCtrl_wifi(int)
{
    return nullptr;
}

int CKestaTopBar::isNeedUpTopIcons_wifi(int type, int port, int* ids)
{
    return icons("wifi", type, port, ids);
}

int CKestaTopBar::createTools_ext1(int x, int size, int)
{
    barHooks().seen.push_back("create ext1 " + std::to_string(x) + " " + std::to_string(size));
    return 0;
}

int CKestaTopBar::isNeedUpTopText_ext1(int type, int port)
{
    // Unlike the other hooks of this feature, this one leaves no entry in seen.
    return barHooks().text ? barHooks().text(type, port) : 0;
}

int CKestaTopBar::isNeedUpTopIcons_ext1(int type, int port, int* ids)
{
    return icons("ext1", type, port, ids);
}

int CKestaTopBar::resetContent_ext1(int id)
{
    barHooks().seen.push_back("reset ext1 " + std::to_string(id));
    return 0;
}

int CKestaMainFrame::onMenuEntry_netpcap(int message)
{
    barHooks().seen.push_back("menu netpcap " + std::to_string(message));
    // The test's function gets the frame as well, so it can act on it from within the menu call.
    return barHooks().netpcapMenu ? barHooks().netpcapMenu(this, message) : 0;
}

int CKestaMainFrame::onMenuEntry_fman(int message)
{
    barHooks().seen.push_back("menu fman " + std::to_string(message));
    return 0;
}
