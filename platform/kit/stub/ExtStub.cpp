// The extension hooks with the kit's stock behaviour, for the kit's own tests
// and for programs that run the kit without the extension.
#include "kit/ext_api.h"

namespace {

const KITX_SETTINGS kStockSettings = {0, 1, 0, 0, nullptr, nullptr};

}  // namespace

extern "C" {

int kitx_init_begin(int, const char*[])
{
    return 0;
}
void kitx_term_end(int) {}
const KITX_SETTINGS* kitx_settings(void)
{
    return &kStockSettings;
}
void kitx_on_attach(HWND) {}
void kitx_on_created(HWND) {}
void kitx_on_destroying(HWND) {}
void kitx_on_detach(HWND) {}
WNDPROC kitx_delivery_proc(void)
{
    return nullptr;
}
int kitx_focus_msg(HWND, int, WPARAM, LPARAM)
{
    return 0;
}
BOOL kitx_register_classes(void)
{
    return TRUE;
}
void kitx_unregister_classes(void) {}
// The stock "png" row cannot write.
int kitx_save_png(MG_RWops*, const MYBITMAP*)
{
    return -1;
}

}  // extern "C"
