#include "engine/blocks/aps/ApsSensorCodes.h"

#include <cstddef>
#include <initializer_list>

#include "engine/blocks/aps/ApsSensors.h"

namespace {

uint8_t Pick(int32_t index, std::initializer_list<uint8_t> codes)
{
    if (index < 0 || static_cast<size_t>(index) >= codes.size())
        return 0;
    return codes.begin()[index];
}

}  // namespace

uint8_t ApsSelectionCode(int32_t sensor, const SApsSignal& s)
{
    // AU type 1 is AU-4, listed first in the rows.
    switch (sensor) {
#define BY_RATE(Sensor, Stm1, Stm4, Stm16, Stm0) \
    case Sensor: return Pick(s.sdhRate, {Stm1, Stm4, Stm16, Stm0});
#define BY_VC(Sensor, Tu11, Tu12Vc11, Vc12, Vc3) \
    case Sensor: return Pick(s.vcType, {Tu11, Tu12Vc11, Vc12, Vc3});
#define BY_AU(Sensor, Au4, Au3) \
    case Sensor: return Pick(s.auType, {Au3, Au4});
#define BY_ANALYSER(Sensor, Set, Clear) \
    case Sensor: return s.analyserV4 ? Set : Clear;
#define BY_PORT(Sensor, El, Opt) \
    case Sensor: return Pick(s.portType, {El, Opt});
#define FIXED(Sensor, Code) \
    case Sensor: return Code;
#include "engine/blocks/aps/ApsSensorCodes.def"
    default: return 0;
    }
}
