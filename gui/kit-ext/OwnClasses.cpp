// The own control classes the kit registers after its stock ones, in the
// order of OwnClasses.def.
#include "gui/kit-ext/OwnClasses.h"

#include "gui/kit-ext/CtrlKeyboard.h"
#include "gui/kit-ext/OwnControls.h"

#include "kit/ext_api.h"

// Each control's registration function (defined with its control, extern "C").
extern "C" {
#define QUOR_OWN_CLASS(name, fn) BOOL fn(void);
#include "gui/kit-ext/OwnClasses.def"
#undef QUOR_OWN_CLASS
}

namespace {

const QuorOwnClass kOwnClasses[] = {
#define QUOR_OWN_CLASS(name, fn) {name, fn},
#include "gui/kit-ext/OwnClasses.def"
#undef QUOR_OWN_CLASS
};
constexpr int kOwnClassCount = static_cast<int>(sizeof kOwnClasses / sizeof kOwnClasses[0]);

// An own control's class record: its windows bring their styles, and the
// class has no cursor of its own.
constexpr DWORD kNoClassStyle = 0;
constexpr DWORD kNoClassExStyle = 0;
constexpr HCURSOR kNoCursor = 0;

}  // namespace

extern "C" {

BOOL quorctrl_register(const char* className, gal_pixel bkColor, WNDPROC proc)
{
    WNDCLASS c{};
    c.spClassName = className;
    c.dwStyle = kNoClassStyle;
    c.dwExStyle = kNoClassExStyle;
    c.hCursor = kNoCursor;
    c.iBkColor = bkColor;
    c.WinProc = proc;
    return AddNewControlClass(&c) == ERR_OK ? TRUE : FALSE;
}

BOOL kitx_register_classes(void)
{
    return quorRegisterOwnClasses(kOwnClasses, kOwnClassCount);
}

void kitx_unregister_classes(void)
{
    quorUnregisterOwnClasses(kOwnClasses, kOwnClassCount);
    ReleaseVKeyBoard1Skins();
}

}  // extern "C"
