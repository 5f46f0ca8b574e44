// The table of control classes.
#pragma once

#include "kit/window.h"

namespace kit {

struct CClassInfo {
    DWORD style = 0;
    DWORD exStyle = 0;
    gal_pixel bkColor = 0;
    WNDPROC proc = nullptr;
    DWORD_PTR addData = 0;
};

bool findClass(const char* name, CClassInfo& out);
void clearClasses();
// Clears the table, registers the kit's stock classes, then the extension's.
bool initControlClass();

}  // namespace kit
