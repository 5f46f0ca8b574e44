// The own control classes the kit registers after its stock ones, and the
// focus-movement messages 400-415 of the default procedures. The classes and
// the arrow-key focus movement join here one by one; until then the kit's
// stock classes are all there is and every focus message answers 0.
#include "kit/ext_api.h"

extern "C" {

BOOL kitx_register_classes(void)
{
    return TRUE;
}

void kitx_unregister_classes(void) {}

int kitx_focus_msg(HWND, int, WPARAM, LPARAM)
{
    return 0;
}

}  // extern "C"
