#pragma once
// Every block the coupler pairs, the sequence block and the coupler built
// as the engine builds them, over the stand-in with its clock frozen.
// Transactions run on instance 0.

#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

namespace couplertest {

class CCouplerEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CCouplerEngine(int instances = 1);
    // Without the low-order path and pattern transmitters: the coupler's
    // pairs with a side of theirs have nothing to pair.
    struct SWithoutSomeTransmitters {};
    explicit CCouplerEngine(SWithoutSomeTransmitters);
    // Instance 0 receiving an E1 with its framing; the transmitter as it was.
    bool ReceiveE1(int32_t framing);
};

}  // namespace couplertest
