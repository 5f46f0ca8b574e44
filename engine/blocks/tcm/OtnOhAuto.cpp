#include "engine/blocks/tcm/OtnOhAuto.h"

#include "engine/core/Parameter.h"

namespace {

// The third byte of each level's field of the ODU overhead (G.709), in the
// order they are written: TCM6 first.
struct SStatusByte {
    int level;  // 1 to 6
    uint32_t row;
    uint32_t column;
};

constexpr SStatusByte kStatusBytes[] = {
    {6, 1, 6}, {5, 1, 9}, {4, 1, 12}, {3, 2, 2}, {2, 2, 5}, {1, 2, 8},
};

}  // namespace

COtnOhAuto::COtnOhAuto(CBoolParameter* const* levels, CUint8MultiArrayParameter* overhead)
    : CAuto(overhead), m_pLevels{levels[0], levels[1], levels[2], levels[3], levels[4], levels[5]},
      m_pOverhead(overhead), m_registration(this, {levels[0], levels[1], levels[2], levels[3], levels[4], levels[5]})
{
}

void COtnOhAuto::Calculate(uint8_t group)
{
    for (const SStatusByte& b : kStatusBytes) {
        const bool enabled = m_pLevels[b.level - 1]->ReadNew(group);
        m_pOverhead->WriteCalc(b.row, b.column, enabled ? 1 : 0, group);
    }
}
