#pragma once
// The register codes the loop cable's tests set both ends to, as the
// engine's drivers write them.

#include <cstdint>

namespace usbsim {
namespace test {
namespace loop {

// SDH rate codes (bits 4-6 of transmit 0x101 and receive 0x001), and OTU-1.
enum ELine : uint8_t { Stm0e = 1, Stm1e = 3, Stm1o = 4, Stm4 = 5, Stm16 = 6, Otu1 = 0x16 };

// The structure register of either end (transmit 0x100, receive 0x000):
// bits 0-3 the PDH mode, 4-6 the bulk container, bit 7 AU-3.
enum EStructure : uint8_t {
    Au4Vc12 = 0x02,    // E1s in TU-12s of an AU-4
    Au4Bulk12 = 0x20,  // a bulk VC-12 in an AU-4
    Au4Tu3 = 0x04,     // an E3 in a TU-3 of an AU-4
    Au4Vc4 = 0x0A,     // an E4 in the C-4
    Au4Bulk = 0x40,    // the VC-4 bulk
    Au3Vc11 = 0x81,    // DS1s in TU-11s of an AU-3
    Au3Vc12 = 0x82,    // E1s in TU-12s of an AU-3
    Au3Vc3 = 0x85,     // a DS3 in the C-3 of an AU-3
};

// PDH modes of the structure register.
enum EPdh : uint8_t {
    Ds1 = 1,
    E1 = 2,
    E2 = 3,
    E3 = 4,
    Ds3 = 5,
    E1InE2 = 6,
    E1InE3 = 7,
    E2InE3 = 8,
    Ds1InDs3 = 9,
    E4 = 10
};

}  // namespace loop
}  // namespace test
}  // namespace usbsim
