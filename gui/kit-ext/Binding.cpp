// Window binding: the kit's creation and destruction hooks send the binding
// messages, and every delivery to a real window goes through quorspec_wnd_proc.
#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/GuiPrograms.h"

#include "kit/ext_api.h"

#include <initializer_list>

extern "C" {

WNDPROC quorspec_cpluspluswnd_proc_ptr = nullptr;
int (*quorspec_minigui_inithook)(int argc, const char* argv[]) = nullptr;
int (*quorspec_minigui_termhook)(int code) = nullptr;
int gal_appindex_active = -1;

HWND CreateMainWindowCplusplus(PMAINWINCREATE pCreateInfo, void* object)
{
    return kit_CreateMainWindowObj(pCreateInfo, object);
}

HWND CreateWindowCplusplusEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle, int id,
                             int x, int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData, void* object)
{
    return kit_CreateWindowObjEx(spClassName, spCaption, dwStyle, dwExStyle, id, x, y, w, h, hParentWnd, dwAddData,
                                 object);
}

void* GetWindowCplusplusPtr(HWND hWnd)
{
    return kit_GetObjField(hWnd);
}

void* SetWindowCplusplusPtr(HWND hWnd, void* object)
{
    return kit_SetObjField(hWnd, object);
}

int quorspec_wnd_proc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    // Paint messages are where another program's screen switch shows first.
    if (message >= MSG_FIRSTPAINTMSG && message <= MSG_LASTPAINTMSG && quorspec_mg_global) {
        int active = static_cast<int>(qospec_mg_global_word(quorspec_mg_global, QOSPEC_MG_WORD_ACTIVE));
        if (active != gal_appindex_active) {
            gal_appindex_active = active;
            GAL_ChangeActiveApp(nullptr);
        }
    }
    if (WNDPROC framework = quorspec_cpluspluswnd_proc_ptr)
        return framework(hWnd, message, wParam, lParam);
    WNDPROC own = GetMGWndProc(hWnd);
    return own ? own(hWnd, message, wParam, lParam) : 0;
}

// ---- kit hooks ----

void kitx_on_attach(HWND hWnd)
{
    SendMessage(hWnd, MSG_CPLUSPLUS_ATTACH, static_cast<WPARAM>(hWnd), 0);
}

void kitx_on_created(HWND hWnd)
{
    for (int message :
         {MSG_CPLUSPLUS_PREPARE, MSG_CPLUSPLUS_CREATECHILD, MSG_CPLUSPLUS_CREATESPECS, MSG_CPLUSPLUS_INITCHILD})
        SendMessage(hWnd, message, 0, 0);
}

void kitx_on_destroying(HWND hWnd)
{
    SendMessage(hWnd, MSG_CPLUSPLUS_DELETECHILD, 0, 1);
}

void kitx_on_detach(HWND hWnd)
{
    SendMessage(hWnd, MSG_CPLUSPLUS_DETACH, 0, 0);
}

WNDPROC kitx_delivery_proc(void)
{
    return quorspec_wnd_proc;
}

}  // extern "C"
