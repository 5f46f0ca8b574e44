// The AU-3 or TU-3 channel register of a path block: channel - 1 (0 to 2),
// or 0 on an STM-0/STS-1 line, which carries one AU-3. Nothing is written
// while the path is not received or sent.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint8Driver;
class CUint8Parameter;

class CVc3ChanExec : public CExecutable {
public:
    CVc3ChanExec(CUint8Driver* driver, CUint8Parameter* channel, CBoolParameter* stm0, CBoolParameter* enable);
    // False, and nothing written, while the enable flag is clear.
    bool Execute() override;

private:
    CUint8Driver* m_pDriver;
    CUint8Parameter* m_pChannel;
    CBoolParameter* m_pStm0;
    CBoolParameter* m_pEnable;
    CRegistration m_registration;
};
