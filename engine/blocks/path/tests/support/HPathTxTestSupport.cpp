#include "engine/blocks/path/tests/support/HPathTxTestSupport.h"

#include <algorithm>
#include <sstream>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"

namespace hpathtxtest {

CHPathTxEngine::CHPathTxEngine(int instances, std::vector<SBlock> more)
    : m_engine(instances, [&more] {
          std::vector<SBlock> blocks{BLOCK_OF(GenTx), BLOCK_OF(SohTx), BLOCK_OF(HPathRx), BLOCK_OF(HPathTx)};
          for (const SBlock& m : more) {
              auto same =
                  std::find_if(blocks.begin(), blocks.end(), [&m](const SBlock& b) { return b.block == m.block; });
              if (same != blocks.end())
                  *same = m;
              else
                  blocks.push_back(m);
          }
          return blocks;
      }())
{
}

bool CHPathTxEngine::Transmit(const SPathTx& path)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamTxPortType[0]->Write(blocktest::values::OPT, 0);
        ppParamSonetMode[0]->Write(path.sonet, 0);
        ppParamTxSdhRate[0]->Write(path.rate, 0);
        if (!path.sonet)
            ppParamTxSdhAuType[0]->Write(path.auType, 0);
        ppParamTxSdhVcType[0]->Write(path.vcType, 0);
        ppParamTxSdhBulk[0]->Write(path.bulk, 0);
    });
}

int CHPathTxEngine::Written(uint16_t address)
{
    // Once the stand-in has taken in everything sent so far.
    Generic().Mark();
    const std::string answer = Control("written " + std::to_string(address));
    if (answer.rfind("ok ", 0) != 0)
        return -1;
    return static_cast<int>(std::stoul(answer.substr(3), nullptr, 16));
}

std::string CHPathTxEngine::SequencerState(const std::string& sequencer)
{
    Generic().Mark();
    return Control("seq 0 " + sequencer);
}

std::vector<uint32_t> CHPathTxEngine::Program(const std::string& sequencer)
{
    Generic().Mark();
    std::istringstream in(Generic().Server().Control("seq 0 " + sequencer + " ram 1 64"));
    std::vector<uint32_t> words;
    for (std::string line; std::getline(in, line) && line.rfind("ok", 0) != 0;) {
        const uint32_t word = static_cast<uint32_t>(std::stoul(line.substr(line.find(' ') + 1), nullptr, 16));
        words.push_back(word);
        if ((word >> 28) == 0x4)
            break;  // the program's last word
    }
    return words;
}

std::vector<SAction> CHPathTxEngine::Actions(const std::string& sequencer)
{
    Generic().Mark();
    std::istringstream in(Generic().Server().Control("seq 0 " + sequencer + " actions"));
    std::vector<SAction> actions;
    for (std::string line; std::getline(in, line) && line.rfind("ok", 0) != 0;) {
        std::istringstream fields(line);
        uint64_t index = 0, step = 0;
        fields >> index >> step;
        std::string rest;
        std::getline(fields, rest);
        actions.emplace_back(step, rest.substr(1));
    }
    return actions;
}

void CHPathTxEngine::Ticks(uint32_t ticks)
{
    Generic().Mark();
    Control("step " + std::to_string(ticks));
}

}  // namespace hpathtxtest
