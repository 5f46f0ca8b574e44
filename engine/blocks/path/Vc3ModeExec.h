// The transmitter's VC-3 payload mode (3-bit field): what the VC-3 of the
// signal carries, TUG-2s of TU-12s or TU-11s, a bulk test signal, or an
// asynchronous 45M or other PDH signal (Vc3Modes.def). The indicator list
// of its base is never consulted.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;

class CVc3ModeExec : public CExecWithAlarmsExecutable {
public:
    CVc3ModeExec(CUint8Driver* driver, CEnumParameter* vcType, CBoolParameter* bulk, CEnumParameter* hiRate);
    bool Execute() override;

    // The field of a structure; false for one no row names.
    static bool ModeOf(int32_t vcType, bool bulk, int32_t hiRate, uint8_t* mode);

private:
    CUint8Driver* m_pDriver;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pHiRate;
    CRegistration m_registration;
};
