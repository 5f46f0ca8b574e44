// Raw input injection of the test interface: the same path as the engines.
#include "platform/kit/src/Input.h"
#include "platform/kit/src/InputRoute.h"

#include "kit/testing.h"

extern "C" void kit_test_inject_mouse(int x, int y, unsigned int buttons)
{
    kit::inputRawMouse(x, y, buttons);
}

extern "C" void kit_test_inject_key(int code, BOOL pressed)
{
    kit::inputRawKey(code, pressed != FALSE);
}

extern "C" unsigned int kit_test_mouse_buttons(void)
{
    return kit::routedButtons();
}
