// CPushButton: the push button of the control tables ("pushbutton").
#pragma once

#include "gui/framework/CBaseButton.h"

class CPushButton : public CBaseButton {
public:
    CPushButton(const char* caption, const char* iconName);
    int isPushButton() override;
};
