#include "engine/blocks/otn/tests/support/OtnTxTestSupport.h"

#include <cstdio>

#include "engine/blocks/otn/OtnTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/tests/support/RcmdLine.h"

namespace otntxtest {

COtnTxEngine::COtnTxEngine(int instances, bool withModule)
    : engine(instances, 0, withModule, {BLOCK_OF(GenTx), BLOCK_OF(OtnTx)})
{
}

std::vector<std::string> Line(const std::string& line)
{
    return RcmdLine(line);
}

std::map<uint32_t, uint8_t> Memory(const std::vector<std::string>& traffic, uint16_t address, int addressBytes,
                                   uint16_t data)
{
    std::map<uint32_t, uint8_t> memory;
    uint32_t at = 0;
    for (const std::string& entry : traffic) {
        unsigned where = 0, value = 0;
        if (std::sscanf(entry.c_str(), "W %x %x", &where, &value) != 2)
            continue;
        if (where >= address && where < address + static_cast<unsigned>(addressBytes)) {
            const unsigned shift = 8 * (where - address);
            at = (at & ~(0xFFu << shift)) | (value << shift);
        } else if (where == data) {
            memory[at] = static_cast<uint8_t>(value);
        }
    }
    return memory;
}

}  // namespace otntxtest
