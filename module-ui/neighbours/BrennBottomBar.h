// Stand-in of the module's bottom bar until its subsystem builds it: the
// framework's bottom bar under the module's name.
#pragma once

#include "gui/framework/CBottomBar.h"

class CBrennBottomBar : public CBottomBar {
public:
    explicit CBrennBottomBar(const char* name) : CBottomBar(name) {}
};
