// The payload sheets: the low rate, the framing and channel of every PDH
// level, the idle code of the unused timeslots and the timeslots of an
// Nx64 or Nx56 test, for one direction (41531 transmit, 41532 receive) or
// coupled (41533). The naming (SDH or SONET) of the rate is read when the
// sheet is built and kept.
#pragma once

#include "module-ui/setup/CSignalSheet.h"

#include <cstdint>

class CPayloadSetup : public CSignalSheet<20> {
public:
    CPayloadSetup(int port, bool rx);
};

class CCoupledPayloadSetup : public CSignalSheet<CPayloadSetup::SLOTS> {
public:
    explicit CCoupledPayloadSetup(int port);

    // The coupled rows of a port into slots[0..19]; the caller owns them.
    static void populate(int port, CGuiObject** slots);
};

namespace payloadsetup {
extern const char* const PdhLoRateString[8];
extern const char* const DsnLoRateString[8];
extern const char* const E4FramingString[2];
extern const char* const E3FramingString[2];
extern const char* const E2FramingString[2];
extern const char* const E1FramingString[5];
extern const char* const Ds3FramingString[3];
extern const char* const Ds1FramingString[3];
extern const char* const Idle64kString[2];
// The order the low-rate choice lists its values in.
extern const int32_t nPdhOrder[8];
}  // namespace payloadsetup
