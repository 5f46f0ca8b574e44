// CKestaVLEDControl_ext1: an LED whose state lives in a byte its owner keeps
// (a feature's status block); without the byte it is a plain LED.
#pragma once

#include "gui/framework/CVLEDControl.h"

#include <cstdint>

class CKestaVLEDControl_ext1 : public CVLEDControl {
public:
    CKestaVLEDControl_ext1(const char* name, uint8_t* stateByte);

    int getLEDState() override;
    // States below 1 are stored as 0.
    int setLEDState(int state) override;

private:
    uint8_t* m_pState;
};
