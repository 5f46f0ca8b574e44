#include "engine/blocks/tcarrier/Ds3FeacExec.h"

#include <iterator>

#include "engine/blocks/tcarrier/Ds3TxFeacDriver.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"

namespace {

// engine/values/Ds3FeacCodes.def: the status codes by message value - 1, the loop
// commands' first codes by loop type, and the code that closes them.
constexpr uint8_t kStatusCodes[] = {
#define FEAC_NONE(Value, Name)
#define FEAC_STATUS(Value, Name, Code) Code,
#define FEAC_LOOP(Command, Niu, Line)
#define FEAC_LOOP_END(Code)
#include "engine/values/Ds3FeacCodes.def"
#undef FEAC_NONE
#undef FEAC_STATUS
#undef FEAC_LOOP
#undef FEAC_LOOP_END
};

struct SLoopCodes {
    uint8_t niu;
    uint8_t line;
};
#define FEAC_NONE(Value, Name)
#define FEAC_STATUS(Value, Name, Code)
#define FEAC_LOOP(Command, Niu, Line) constexpr SLoopCodes kLoop##Command = {Niu, Line};
#define FEAC_LOOP_END(Code) constexpr uint8_t kLoopEnd = Code;
#include "engine/values/Ds3FeacCodes.def"
#undef FEAC_NONE
#undef FEAC_STATUS
#undef FEAC_LOOP
#undef FEAC_LOOP_END

uint8_t LoopCode(const SLoopCodes& codes, int32_t loopType)
{
    return loopType == DS3_LOOP_LINE ? codes.line : codes.niu;
}

}  // namespace

CDs3FeacExec::CDs3FeacExec(CDs3TxFeacDriver* driver, CEnumParameter* feac, CEnumParameter* loopType,
                           CBoolParameter* loopUp, CBoolParameter* loopDown)
    : m_pDriver(driver), m_pFeac(feac), m_pLoopType(loopType), m_pLoopUp(loopUp), m_pLoopDown(loopDown),
      m_registration(this, {feac, loopType, loopUp, loopDown})
{
    setName("CDs3FeacExec");
}

int CDs3FeacExec::StatusCode(int32_t feac)
{
    if (feac < 1 || feac > static_cast<int32_t>(std::size(kStatusCodes)))
        return -1;
    return kStatusCodes[feac - 1];
}

bool CDs3FeacExec::Execute()
{
    const int32_t loopType = m_pLoopType->Read(0);
    if (m_pLoopUp->Read(0)) {
        m_pDriver->SetSingle(LoopCode(kLoopUp, loopType), kLoopEnd);
        return true;
    }
    if (m_pLoopDown->Read(0)) {
        m_pDriver->SetSingle(LoopCode(kLoopDown, loopType), kLoopEnd);
        return true;
    }
    const int code = StatusCode(m_pFeac->Read(0));
    if (code < 0)
        m_pDriver->SetOff();
    else
        m_pDriver->SetCont(static_cast<uint8_t>(code));
    return true;
}
