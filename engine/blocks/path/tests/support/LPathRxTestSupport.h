#pragma once
// The generic, section, high-order and low-order path receivers built as the
// engine builds them, over a USB server stand-in with its clock frozen,
// every instance's parameters reset as the bring-up resets them. Passes run
// by hand; transactions run on instance 0.

#include <cstdint>
#include <string>

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace lpathrxtest {

// Receive-area register addresses of instance 0 in the stand-in (write plane).
constexpr uint16_t kRx = hpathrxtest::kRx;
constexpr uint16_t kVc4Position = kRx + 0x600;  // bits 0 to 6: the TU-12 or TU-3 in the VC-4
constexpr uint16_t kVc3Position = kRx + 0x802;  // the TU-11 or TU-12 in the VC-3
constexpr uint16_t kVc3Label = kRx + 0x801;     // expected C2 of the VC-3 comparator
constexpr uint16_t kVc12Label = kRx + 0x900;    // expected V5 label of the VC-12
constexpr uint16_t kVc11Label = kRx + 0xA00;    // and of the VC-11

class CLPathRxEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CLPathRxEngine(int instances = 1);

    // Control commands in turn; whether each answered "ok".
    bool Controls(std::initializer_list<std::string> lines);
    // A VC-11 in a TU-12 of an AU-4: the structure flags the autos give it,
    // over a VC-12 path (the generic receiver does not take the VC type).
    bool ReceiveTu12Vc11();
};

}  // namespace lpathrxtest
