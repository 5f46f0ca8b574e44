// The code the sensor-select field takes for a sensor on a received signal
// (ApsSensorCodes.def).
#pragma once

#include <cstdint>

// The received signal as the codes depend on it, in the receiver's values.
struct SApsSignal {
    int32_t portType;  // 0 EL, 1 OPT
    int32_t sdhRate;   // 0 STM1, 1 STM4, 2 STM16, 3 STM0
    int32_t auType;    // 0 AU-3, 1 AU-4
    int32_t vcType;    // 0 TU11_VC11 ... 6 VC4_16C
    bool analyserV4;   // the pattern analyser that takes the received pattern
};

// 0 for a sensor or a signal value outside the table.
uint8_t ApsSelectionCode(int32_t sensor, const SApsSignal& signal);
