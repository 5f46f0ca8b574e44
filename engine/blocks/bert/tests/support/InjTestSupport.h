#pragma once
// What the injection tests read back of the stand-in: a named transmit
// register field of instance 0 or 1 (from the register map's rows) as the
// module's write plane holds it, and an error-rate generator as `errgen`
// shows it.

#include <cstdint>
#include <string>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"

namespace injtest {

// A transmit register field: its register's area offset, first bit and width.
struct SField {
    uint16_t offset = 0;
    uint8_t firstBit = 0;
    uint8_t width = 8;
};
// By the map's name without ppPort; index: the element of a field run or a
// register run (a tandem connection). Fails the test for an unknown name.
SField MapField(const std::string& name, int index = 0);

// The field's value in the write plane of the instance's transmit area.
uint32_t Written(berttest::CBertEngine& e, const SField& field, int instance = 0);
uint32_t Written(berttest::CBertEngine& e, const std::string& name, int instance = 0, int index = 0);

// "n=... d=... source=... length=... rate=... starts=..." of generator 1 or 2.
std::string Generator(berttest::CBertEngine& e, int generator, int instance = 0);
// The same as the rate programming gives it for spacing s, computed apart
// from the driver: N a power of two with N * (s - 1) + D = 2^32.
std::string Words(double spacing);
// The generator line Generator() gives for spacing s and these fields.
inline std::string Expect(double spacing, int source, int length, int rate, int starts)
{
    return Words(spacing) + " source=" + std::to_string(source) + " length=" + std::to_string(length) +
           " rate=" + std::to_string(rate) + " starts=" + std::to_string(starts);
}

}  // namespace injtest
