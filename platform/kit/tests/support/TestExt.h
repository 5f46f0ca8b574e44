// A recording stand-in for the kit extension, and helpers for the kit tests.
#pragma once

#include "kit/ext_api.h"
#include "kit/kit.h"
#include "kit/testing.h"

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace kittest {

// The binding messages the extension sends at the hook points.
constexpr int kAttach = MSG_USER + 11;      // 2059
constexpr int kCreated1 = MSG_USER + 21;    // 2069
constexpr int kCreated2 = MSG_USER + 22;    // 2070
constexpr int kCreated3 = MSG_USER + 23;    // 2071
constexpr int kCreatedEnd = MSG_USER + 31;  // 2079
constexpr int kDestroying = MSG_USER + 41;  // 2089
constexpr int kDetach = MSG_USER + 12;      // 2060

// The control class the extension registers; its procedure is scriptedProc.
constexpr const char* kTestClass = "TestCtrl";
constexpr gal_pixel kTestClassBk = 0x1234;

struct ExtSwitches {
    bool bindingMessages = true;
    WNDPROC deliveryProc = nullptr;
    int focusAnswer = 0;
    int initBeginResult = 0;
    bool registerResult = true;
    int nocleanInitscr = 1;
    int32_t* opts = nullptr;  // the options block the settings hand out
    // ---- start-up and engines: settings the engine choice reads ----
    int appindex = 0;
    int withgui = 1;
    const char* runroot = nullptr;
    // ---- end start-up and engines ----
};

struct FocusCall {
    HWND hwnd;
    int message;
};

ExtSwitches& ext();
std::vector<FocusCall>& focusCalls();
int& termEndCode();
int& initBeginCalls();
void resetExt();

// Behaviour of a test window, bound through the object field.
struct Script {
    std::map<int, int> answers;  // message -> result, without default handling
    std::function<void(HWND, int, WPARAM, LPARAM)> before;
};

// Runs the window's script, then the kit's default procedure.
int scriptedProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

struct Ev {
    HWND hwnd;
    int message;
    bool operator==(const Ev& o) const { return hwnd == o.hwnd && message == o.message; }
};
void PrintTo(const Ev& e, std::ostream* os);

// The traced deliveries, optionally only those of the given messages.
std::vector<Ev> traced(const std::vector<int>& only = {});
std::vector<KIT_TRACE_ENTRY> tracedEntries();

HWND makeMain(Script* s, DWORD style = WS_VISIBLE, RECT rc = RECT{0, 0, 400, 300}, const char* caption = "main");
HWND makeCtrl(HWND parent, Script* s, int id, DWORD style = WS_VISIBLE, RECT rc = RECT{10, 10, 110, 60},
              const char* caption = "ctrl");

}  // namespace kittest
