/*
 * Looks up the selection code for a sensor in a constant table expanded from ApsSensorCodes.def.
 * Each row says which part of the signal picks among its codes, IndexOf turns that part into a
 * position, and ApsSelectionCode checks the position against the row's count.
 */
#include "engine/blocks/aps/ApsSensorCodes.h"

#include <cstddef>

#include "engine/blocks/aps/ApsSensors.h"

namespace {

// What a row's codes are chosen by, and how many it has.
enum class EBy { Rate, Vc, Au, Analyser, Port, Fixed };

struct SCodeRow {
    int32_t sensor;
    EBy by;
    int32_t count;
    uint8_t codes[4];
};

// AU type 0 is AU-3, so the AU-4 code goes second; analyser clear first.
constexpr SCodeRow kCodeRows[] = {
#define BY_RATE(Sensor, Stm1, Stm4, Stm16, Stm0) {Sensor, EBy::Rate, 4, {Stm1, Stm4, Stm16, Stm0}},
#define BY_VC(Sensor, Tu11, Tu12Vc11, Vc12, Vc3) {Sensor, EBy::Vc, 4, {Tu11, Tu12Vc11, Vc12, Vc3}},
#define BY_AU(Sensor, Au4, Au3) {Sensor, EBy::Au, 2, {Au3, Au4}},
#define BY_ANALYSER(Sensor, Set, Clear) {Sensor, EBy::Analyser, 2, {Clear, Set}},
#define BY_PORT(Sensor, El, Opt) {Sensor, EBy::Port, 2, {El, Opt}},
#define FIXED(Sensor, Code) {Sensor, EBy::Fixed, 1, {Code}},
#include "engine/blocks/aps/ApsSensorCodes.def"
};

int32_t IndexOf(const SCodeRow& row, const SApsSignal& s)
{
    switch (row.by) {
    case EBy::Rate: return s.sdhRate;
    case EBy::Vc: return s.vcType;
    case EBy::Au: return s.auType;
    case EBy::Analyser: return s.analyserV4 ? 1 : 0;
    case EBy::Port: return s.portType;
    case EBy::Fixed: break;
    }
    return 0;
}

}  // namespace

// The first row for the sensor decides, even when its index is out of range. A BY_VC row has four
// codes, so vcType 3 takes the last one, while 4 to 6 give 0 and never read past the array.
uint8_t ApsSelectionCode(int32_t sensor, const SApsSignal& signal)
{
    for (const SCodeRow& row : kCodeRows) {
        if (row.sensor != sensor)
            continue;
        const int32_t index = IndexOf(row, signal);
        return index >= 0 && index < row.count ? row.codes[index] : 0;
    }
    return 0;
}
