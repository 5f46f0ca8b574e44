#include "engine/blocks/generic/TermDriver.h"

#include "engine/hw/Port.h"

CTermDriver::CTermDriver(CPort8* port) : m_pPort(port), m_requests{} {}

void CTermDriver::Set(eTerm user, bool on)
{
    if (user >= 0 && user < TERM_USERS)
        m_requests[user] = on ? 1 : 0;
    uint8_t terminated = 0;
    for (uint8_t request : m_requests) {
        if (request != 0) {
            terminated = 1;
            break;
        }
    }
    m_pPort->Write(terminated);
}
