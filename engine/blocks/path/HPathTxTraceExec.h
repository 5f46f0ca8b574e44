// The J1 trace memory of a VC-4 or VC-3: four copies of the 16-byte frame
// (marker and CRC-7 first, then the 15 characters), or the 62 characters
// ended by CR LF. While an attached indicator (HP-TIM insertion) is on, the
// first byte of each copy is inverted. Nothing is written while the enable
// flag, where one is given, is clear.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CAbstractUint8ArrayDriver;
class CBoolParameter;
class CEnumParameter;
class CUint8ArrayParameter;

class CHPathTraceExec : public CExecWithAlarmsExecutable {
public:
    static const uint32_t kTraceRamBytes = 64;

    // enable may be null.
    CHPathTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64, CUint8ArrayParameter* trace16,
                    CEnumParameter* length, CBoolParameter* enable);
    bool Execute() override;

protected:
    // For a relative that sends the same frames from its own settings.
    CHPathTraceExec(const char* name, CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64,
                    CUint8ArrayParameter* trace16, CEnumParameter* length, CBoolParameter* enable);

private:
    CAbstractUint8ArrayDriver* m_pDriver;
    CUint8ArrayParameter* m_pTrace64;
    CUint8ArrayParameter* m_pTrace16;
    CEnumParameter* m_pLength;
    CBoolParameter* m_pEnable;
    CRegistration m_registration;
};
