// What the tests' top-bar and menu feature hooks answer and what they saw.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CKestaMainFrame;
class CWnd;

namespace shelltest {

struct SBarHooks {
    // isNeedUpTopIcons_<feature>(type, port, ids): the feature named wins.
    std::function<int(const std::string& feature, int type, int port, int* ids)> icons;
    std::function<int(int type, int port)> text;
    // onMenuEntry_netpcap(message) after it is seen: a test's own answer.
    std::function<int(CKestaMainFrame* frame, int message)> netpcapMenu;
    std::vector<std::string> seen;  // "icons ext1 20000", "menu netpcap 7", "reset ext1 -1"
};
SBarHooks& barHooks();

}  // namespace shelltest
