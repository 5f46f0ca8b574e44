/*
 * Plays the kit's extension for the tests: the kit calls the extern "C" hooks, which answer from
 * switches and record what they were asked. Switches and records are shared by the whole process,
 * so a fixture calls resetExt() before InitGUI to drop what an earlier test left. Windows made by
 * makeMain and makeCtrl carry a Script in their object field, and scriptedProc looks it up for
 * each message. What was delivered is read back through traced().
 */
#include "platform/kit/tests/support/TestExt.h"

#include <gtest/gtest.h>

namespace kittest {

// Built on first use, so it is ready whenever a hook asks. The reference is to the one shared
// object.
ExtSwitches& ext()
{
    static ExtSwitches s;
    return s;
}

std::vector<FocusCall>& focusCalls()
{
    static std::vector<FocusCall> v;
    return v;
}

// 0 is also the value after a reset, so a test that must see the hook run needs another code.
int& termEndCode()
{
    static int c = 0;
    return c;
}

int& initBeginCalls()
{
    static int n = 0;
    return n;
}

void resetExt()
{
    ext() = ExtSwitches{};
    focusCalls().clear();
    termEndCode() = 0;
    initBeginCalls() = 0;
}

// `before` runs first and may still change the answers, as they are looked up after it. A scripted
// answer replaces the default handling; a window without a script gets the defaults only.
int scriptedProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    if (auto* s = static_cast<Script*>(kit_GetObjField(hWnd))) {
        if (s->before)
            s->before(hWnd, message, wParam, lParam);
        auto it = s->answers.find(message);
        if (it != s->answers.end())
            return it->second;
    }
    return IsMainWindow(hWnd) ? DefaultMainWinProc(hWnd, message, wParam, lParam)
                              : DefaultControlProc(hWnd, message, wParam, lParam);
}

// The stream goes back to decimal, so later numbers aren't printed in hex.
void PrintTo(const Ev& e, std::ostream* os)
{
    *os << "{0x" << std::hex << e.hwnd << std::dec << ", " << Message2Str(e.message) << "}";
}

std::vector<KIT_TRACE_ENTRY> tracedEntries()
{
    std::vector<KIT_TRACE_ENTRY> out;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        out.push_back(e);
    return out;
}

std::vector<Ev> traced(const std::vector<int>& only)
{
    std::vector<Ev> out;
    for (const KIT_TRACE_ENTRY& e : tracedEntries()) {
        // An empty list keeps every entry.
        bool keep = only.empty();
        for (int m : only)
            keep = keep || m == e.message;
        if (keep)
            out.push_back(Ev{e.hwnd, e.message});
    }
    return out;
}

HWND makeMain(Script* s, DWORD style, RECT rc, const char* caption)
{
    MAINWINCREATE info{};
    info.dwStyle = style;
    info.spCaption = caption;
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = scriptedProc;
    // Main windows take the four edges, while makeCtrl must turn its rectangle into a size: {10,
    // 10, 110, 60} becomes 100x50.
    info.lx = rc.left;
    info.ty = rc.top;
    info.rx = rc.right;
    info.by = rc.bottom;
    return kit_CreateMainWindowObj(&info, s);
}

HWND makeCtrl(HWND parent, Script* s, int id, DWORD style, RECT rc, const char* caption)
{
    return kit_CreateWindowObjEx(kTestClass, caption, style, 0, id, rc.left, rc.top, rc.right - rc.left,
                                 rc.bottom - rc.top, parent, 0, s);
}

}  // namespace kittest

using namespace kittest;

extern "C" {

int kitx_init_begin(int, const char*[])
{
    // Counted before answering, so refused starts count as well.
    ++initBeginCalls();
    return ext().initBeginResult;
}

void kitx_term_end(int code)
{
    termEndCode() = code;
}

const KITX_SETTINGS* kitx_settings(void)
{
    static KITX_SETTINGS s;
    // Filled anew at each call, so a switch changed during a test shows at the kit's next
    // question. The pointer stays the same.
    s = KITX_SETTINGS{ext().appindex, ext().withgui, 0, ext().nocleanInitscr, ext().runroot, ext().opts};
    return &s;
}

void kitx_on_attach(HWND h)
{
    if (ext().bindingMessages)
        SendMessage(h, kAttach, static_cast<WPARAM>(h), 0);
}

void kitx_on_created(HWND h)
{
    if (!ext().bindingMessages)
        return;
    // The list order is the sending order.
    for (int m : {kCreated1, kCreated2, kCreated3, kCreatedEnd})
        SendMessage(h, m, 0, 0);
}

void kitx_on_destroying(HWND h)
{
    if (ext().bindingMessages)
        SendMessage(h, kDestroying, 0, 1);
}

void kitx_on_detach(HWND h)
{
    if (ext().bindingMessages)
        SendMessage(h, kDetach, 0, 0);
}

WNDPROC kitx_delivery_proc(void)
{
    return ext().deliveryProc;
}

int kitx_focus_msg(HWND h, int message, WPARAM, LPARAM)
{
    // Recorded whatever the bindingMessages switch says.
    focusCalls().push_back(FocusCall{h, message});
    return ext().focusAnswer;
}

BOOL kitx_register_classes(void)
{
    WNDCLASS c{};
    c.spClassName = kTestClass;
    c.iBkColor = kTestClassBk;
    c.WinProc = scriptedProc;
    if (AddNewControlClass(&c) != ERR_OK)
        return FALSE;
    // The class stays registered even when the answer is FALSE, which leaves the kit something to
    // undo.
    return ext().registerResult ? TRUE : FALSE;
}

void kitx_unregister_classes(void)
{
    UnregisterWindowClass(kTestClass);
}

// As the extension's PNG writer: the kit's encoder at the level of options word 9.
int kitx_save_png(MG_RWops* area, const MYBITMAP* bmp)
{
    const KITX_SETTINGS* s = kitx_settings();
    // A block set in `opts` needs at least ten words, as word 9 is read; without a block the level
    // is -1.
    return kit_WritePng(area, bmp, s && s->opts ? s->opts[9] : -1);
}

}  // extern "C"
