// What the DS3 transmitter's FEAC channel sends, from the committed values:
// a loop-up command while the loop-up bool is set, else a loop-down command
// while that one is, each of the loop type's code then the closing code
// once; else the status message continuously, or nothing for NONE. Every
// run starts the send afresh; it runs whenever one of its four parameters
// changed, so a loop bool falling back resumes the status message.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CDs3TxFeacDriver;
class CEnumParameter;

class CDs3FeacExec : public CExecutable {
public:
    CDs3FeacExec(CDs3TxFeacDriver* driver, CEnumParameter* feac, CEnumParameter* loopType, CBoolParameter* loopUp,
                 CBoolParameter* loopDown);
    bool Execute() override;

    // The code of a status message (1 to 11); -1 for NONE and outside the table.
    static int StatusCode(int32_t feac);

private:
    CDs3TxFeacDriver* m_pDriver;
    CEnumParameter* m_pFeac;
    CEnumParameter* m_pLoopType;
    CBoolParameter* m_pLoopUp;
    CBoolParameter* m_pLoopDown;
    CRegistration m_registration;
};
