// One V.54 loop code of the 2 Mbit/s transmitter, run by its flag (which
// the E1 loop sequence writes): the code while the flag is set, no code
// when it is cleared. Registers on the flag.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CE1V54Driver;

class CE1V54Exec : public CExecutable {
public:
    enum ECode : bool { kLoopDown = false, kLoopUp = true };

    CE1V54Exec(CBoolParameter* send, CE1V54Driver* driver, ECode code);
    bool Execute() override;

private:
    CBoolParameter* m_pSend;
    CE1V54Driver* m_pDriver;
    ECode m_eCode;
    CRegistration m_registration;
};
