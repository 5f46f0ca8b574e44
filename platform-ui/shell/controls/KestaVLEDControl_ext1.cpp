#include "platform-ui/shell/controls/KestaVLEDControl_ext1.h"

CKestaVLEDControl_ext1::CKestaVLEDControl_ext1(const char* name, uint8_t* stateByte)
    : CVLEDControl(name, nullptr), m_pState(stateByte)
{
}

int CKestaVLEDControl_ext1::getLEDState()
{
    return m_pState ? *m_pState : CVLEDControl::getLEDState();
}

int CKestaVLEDControl_ext1::setLEDState(int state)
{
    if (!m_pState)
        return CVLEDControl::setLEDState(state);
    *m_pState = static_cast<uint8_t>(state < 1 ? 0 : state);
    return 0;
}
