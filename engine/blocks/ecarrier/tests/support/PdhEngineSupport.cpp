/*
 * Holds the steps that the receive and transmit test engines both need, as free functions over
 * their common base class. Each one goes through that engine's transactions, control commands or
 * write log and keeps no state of its own.
 */
#include "engine/blocks/ecarrier/tests/support/PdhEngineSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"

namespace pdhtest {

bool ReceivePdh(hpathrxtest::CHPathRxEngine& engine, int32_t high, int32_t low)
{
    return engine.Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}

bool Poke(hpathrxtest::CHPathRxEngine& engine, uint16_t address, uint32_t value, int bytes)
{
    std::string line = "poke " + std::to_string(address);
    // Lowest byte first, in decimal: 1000 in two bytes at address 24 gives "poke 24 232 3".
    for (int b = 0; b < bytes; ++b)
        line += " " + std::to_string((value >> (8 * b)) & 0xFF);
    return engine.Control(line) == "ok";
}

std::string Refused(hpathrxtest::CHPathRxEngine& engine, const std::function<void()>& writes)
{
    // Writes that are accepted stay in effect; nothing is undone here.
    if (engine.Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = engine.Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

std::vector<int> WrittenBytes(hpathrxtest::CHPathRxEngine& engine, uint64_t mark, uint16_t address)
{
    std::vector<int> bytes;
    // The hex value starts at the eighth character of a logged write; a shorter text would make
    // substr throw.
    for (const std::string& w : engine.Generic().Writes(mark, {address}))
        bytes.push_back(static_cast<int>(std::stoul(w.substr(7), nullptr, 16)));
    return bytes;
}

}  // namespace pdhtest
