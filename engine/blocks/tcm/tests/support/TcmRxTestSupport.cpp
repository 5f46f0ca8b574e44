/*
 * Builds the receiver's test engine on the high-order path's and turns register changes into
 * control lines. Only the answer "ok" counts as success.
 */
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"

#include <cstdio>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdLine.h"

namespace tcmrxtest {

// TcmRx comes last in the list, after the OTN and path blocks whose flags and alarms it uses.
CTcmRxEngine::CTcmRxEngine(int instances)
    : CHPathRxEngine(instances, {BLOCK_OF(GenTx), BLOCK_OF(OtnRx), BLOCK_OF(OtnTx), BLOCK_OF(LPathRx), BLOCK_OF(TcmRx)})
{
}

bool CTcmRxEngine::Controls(const std::vector<std::string>& lines)
{
    bool ok = true;
    // Control stands left of the && so that the remaining lines are still sent after one has
    // failed.
    for (const std::string& line : lines)
        ok = Control(line) == "ok" && ok;
    return ok;
}

bool CTcmRxEngine::Poke(uint16_t address, uint8_t value)
{
    return Control("poke " + std::to_string(address) + " " + std::to_string(value)) == "ok";
}

bool CTcmRxEngine::SetCounter(uint16_t address, int width, uint32_t value)
{
    // Low byte first: 0x0102 with width 2 becomes "poke <address> 2 1". width is at most 4, the
    // bytes value has.
    std::string line = "poke " + std::to_string(address);
    for (int b = 0; b < width; ++b)
        line += " " + std::to_string((value >> (8 * b)) & 0xFF);
    return Control(line) == "ok";
}

bool CTcmRxEngine::ReceiveOtu1()
{
    return Write([] { ppParamRxLine[0]->Write(blocktest::values::OTN, 0); });
}

std::vector<std::string> CTcmRxEngine::Line(const std::string& line)
{
    return RcmdLine(line);
}

std::string Hex(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

}  // namespace tcmrxtest
