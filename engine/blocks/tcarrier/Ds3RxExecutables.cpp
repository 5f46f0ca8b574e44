// The DS3 framing and termination executables, and Ds3RxExecutablesCtor
// and Ds3RxExecutablesDtor (Ds3RxExecutables.def).
#include "engine/blocks/tcarrier/Ds3RxExecutables.h"

#include "engine/blocks/ecarrier/PdhJitFilterExecutable.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxDrivers.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/ResultsExecutable.h"

CDs3FramingExecutable::CDs3FramingExecutable(CEnumParameter* framing, CUint8Driver* framed, CUint8Driver* frameType)
    : m_pFraming(framing), m_pFramed(framed), m_pFrameType(frameType), m_registration(this, {framing})
{
    setName("CDs3FramingExecutable");
}

bool CDs3FramingExecutable::Execute()
{
    const bool alarm = AnyIndicatorOn();
    const int32_t framing = m_pFraming->Read(0);
    const bool framed = framing != DS3_UNFRAM;
    const bool m13 = framing == DS3_M13;
    m_pFramed->Set(!framed || alarm);
    m_pFrameType->Set(!m13);
    return true;
}

CDs3TermExecutable::CDs3TermExecutable(CBoolParameter* line, CEnumParameter* level, CTermDriver* driver)
    : m_pLine(line), m_pLevel(level), m_pDriver(driver), m_registration(this, {line, level})
{
    setName("CDs3TermExecutable");
}

bool CDs3TermExecutable::Execute()
{
    if (!m_pLine->Read(0)) {
        m_pDriver->Set(TERM_DS3, false);
        return true;
    }
    const int32_t level = m_pLevel->Read(0);
    if (level < DS3_LEVEL_HIGH || level > DS3_LEVEL_LOW)
        return false;
    m_pDriver->Set(TERM_DS3, true);
    return true;
}

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxExecutables.def"
#define SLOT_BUILD Ds3RxExecutablesCtor
#define SLOT_TEAR_DOWN Ds3RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
