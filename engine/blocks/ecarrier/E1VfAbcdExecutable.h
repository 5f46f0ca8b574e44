// The ABCD signalling sent while the VF channel's signalling applies (a
// PCM30 framing): 1001 for every channel but the VF one, and for that the
// type's bits (IDLE 1001, SEIZE 0001, USER the setting), timeslots 1 to 31
// without 16 in ascending order. Registers on its four parameters.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CE1VfAbcdDriver;
class CEnumParameter;
class CUint8Parameter;

class CE1VfAbcdExecutable : public CExecutable {
public:
    CE1VfAbcdExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user, CUint8Parameter* channel,
                        CE1VfAbcdDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pEnable;
    CEnumParameter* m_pType;
    CUint8Parameter* m_pUser;
    CUint8Parameter* m_pChannel;
    CE1VfAbcdDriver* m_pDriver;
    CRegistration m_registration;
};
