#include "gui/framework/CPushButton.h"

CPushButton::CPushButton(const char* caption, const char* iconName) : CBaseButton(caption, iconName) {}

int CPushButton::isPushButton()
{
    return 1;
}
