#pragma once
// Every signal block, both pattern test halves and the performance blocks
// built as the engine builds them, over the stand-in with its clock frozen.
// Passes run by hand; transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/core/Parameter.h"

namespace perftest {

class CPerfEngine : public hpathrxtest::CHPathRxEngine {
public:
    explicit CPerfEngine(int instances = 1);

    // An E1 receive line: framed (with CRC-4 when crc), or unframed.
    bool ReceiveE1(bool framed, bool crc);
    // The same with the stand-in's receive level set, so that the line has a
    // signal, and two passes for it to settle.
    bool ReceiveE1WithSignal(bool framed, bool crc);
    // The refusal's first message, or "(accepted)".
    std::string Refused(const std::function<void()>& writes);
};

// The stand-in's lines: a counter at address, width bytes wide, that
// gains value a tick over the next ticks ticks; a register written.
std::string Add(uint16_t address, int width, uint32_t value, int ticks);
std::string Poke(uint16_t address, int value);

// A test of 3 s whose second second gets what the lines bring.
void OneErroredSecond(CPerfEngine& engine, const std::vector<std::string>& lines);

// Writes of a transaction: instance 0's analysis type, and whether the
// pattern test's out-of-sync state counts as a defect.
inline void Type(int32_t t)
{
    ppParamAnalType[0]->Write(t, 0);
}
inline void PrbsOos(bool on)
{
    ppParamRxPrbsOos[0]->Write(on, 0);
}

}  // namespace perftest
