// The stock answers of the soft keyboard's allocation hooks: no platform
// forms, so the framework's own classes are used. Programs without the
// platform shell link this (ui_framework_kbd_stock); the shell brings its
// own definitions instead, never both in one program.
#include "gui/framework/CSoftKBDControl.h"
#include "gui/framework/CSoftKBDDialog.h"

CSoftKBDControl* CSoftKBDControl::allocKBDControlExImpl(char*, const QUOREDIT_DWADDDATA*)
{
    return nullptr;
}

CSoftKBDDialog* CSoftKBDDialog::allocFileNameDlgExImpl(const char*, char*, int, CWnd*)
{
    return nullptr;
}
