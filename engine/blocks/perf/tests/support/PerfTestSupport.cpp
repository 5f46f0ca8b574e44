/*
 * Builds an engine from CHPathRxEngine and a list of further blocks, and gives tests short ways to
 * set up a line and drive a measurement on it. Parameters change in transactions through Write,
 * while pokes and scripted counters go as text lines through Control. Add and Poke only format
 * such lines; OneErroredSecond sends them in the middle of a measurement.
 */
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace perftest {

CPerfEngine::CPerfEngine(int instances)
    : CHPathRxEngine(instances,
                     {BLOCK_OF(GenTx),   BLOCK_OF(OtnRx),   BLOCK_OF(OtnTx),  BLOCK_OF(SohTx),   BLOCK_OF(HPathTx),
                      BLOCK_OF(LPathRx), BLOCK_OF(LPathTx), BLOCK_OF(E4Rx),   BLOCK_OF(E4Tx),    BLOCK_OF(E3Rx),
                      BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx),    BLOCK_OF(E2Tx),   BLOCK_OF(E1Rx),    BLOCK_OF(E1Tx),
                      BLOCK_OF(Ds3Rx),   BLOCK_OF(Ds3Tx),   BLOCK_OF(Ds2Rx),  BLOCK_OF(Ds2Tx),   BLOCK_OF(Ds1Rx),
                      BLOCK_OF(Ds1Tx),   BLOCK_OF(BertRx),  BLOCK_OF(BertTx), BLOCK_OF(PerfRx),  BLOCK_OF(G821Rx),
                      BLOCK_OF(G826Rx),  BLOCK_OF(G828Rx),  BLOCK_OF(G829Rx), BLOCK_OF(M2100Rx), BLOCK_OF(M2101Rx)})
{
}

// Returns whether the transaction was accepted. The crc flag counts only on a framed line, so
// (false, true) gives framing 0 just as (false, false) does.
bool CPerfEngine::ReceiveE1(bool framed, bool crc)
{
    // 0 unframed, 1 PCM31, 2 PCM31 with CRC-4.
    const int32_t framing = !framed ? 0 : crc ? 2 : 1;
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_2M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_2M, 0);
        ppParamRx2MFraming[0]->Write(framing, 0);
    });
}

bool CPerfEngine::ReceiveE1WithSignal(bool framed, bool crc)
{
    constexpr uint16_t kLevel = berttest::kRx + 0x018;
    // A refused transaction or a poke not answered with "ok" returns before any pass has run.
    if (!ReceiveE1(framed, crc) || Control("poke " + std::to_string(kLevel) + " 232 3") != "ok")
        return false;
    Pass(2);
    return true;
}

std::string CPerfEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    // A refusal without text gets its own marker, so that a test can tell it from an accepted
    // transaction.
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

std::string Add(uint16_t address, int width, uint32_t value, int ticks)
{
    return "script add " + std::to_string(address) + " " + std::to_string(width) + " " + std::to_string(value) + " " +
           std::to_string(ticks);
}

std::string Poke(uint16_t address, int value)
{
    return "poke " + std::to_string(address) + " " + std::to_string(value);
}

void OneErroredSecond(CPerfEngine& engine, const std::vector<std::string>& lines)
{
    engine.StartMeasurement();
    // Thirty passes make the 3 s, ten to a second, so the lines go in halfway through the second
    // one.
    engine.Pass(15);
    // ASSERT_EQ needs a void function and leaves only this one, before StopMeasurement, when a
    // line is not accepted.
    for (const std::string& line : lines)
        ASSERT_EQ(engine.Control(line), "ok");
    engine.Pass(15);
    engine.StopMeasurement();
}

}  // namespace perftest
