/*
 * Builds the section transmitter's parameters from the slot table and supplies their default
 * overhead bytes. MakeSohTable fills one table per STM size during static initialisation, and
 * SohInitVal hands out references to those tables. It must therefore not be called from another
 * file's static initialiser, which may run first.
 */
#include "engine/blocks/section/SohTxParams.h"

#include <limits>

#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const psWaveLen[] = {
#include "engine/values/WaveLengths.def"
};

constexpr float kLargestFloat = std::numeric_limits<float>::max();

// Row 1: A1, A2, J0 and Z0, then the media bytes; row 4: the AU-4 pointer of
// value 522 (H1, Y, H2, all-ones, H3); every other byte 0.
std::vector<uint8_t> MakeSohTable(uint32_t n)
{
    // For n = 1, row 1 becomes 0xF6 three times, 0x28 three times, 0x01, then 0xAA twice. In row 4
    // the low two bits of 0x6A followed by 0x0A give 0x20A, which is the pointer value 522.
    const uint32_t columns = 9 * n;
    std::vector<uint8_t> table(9 * columns, 0x00);
    uint8_t* row1 = &table[0];
    uint8_t* row4 = &table[3 * columns];
    for (uint32_t c = 0; c < columns; ++c) {
        row1[c] = c < 3 * n ? 0xF6 : c < 6 * n ? 0x28 : c < 7 * n ? 0x01 : 0xAA;
        row4[c] = c < n ? 0x6A : c < 3 * n ? 0x93 : c < 4 * n ? 0x0A : c < 6 * n ? 0xFF : 0x00;
    }
    return table;
}

const std::vector<uint8_t> Stm1SohInitVal = MakeSohTable(1);
const std::vector<uint8_t> Stm4SohInitVal = MakeSohTable(4);
const std::vector<uint8_t> Stm16SohInitVal = MakeSohTable(16);

}  // namespace

CEnumConverter ecWaveLen(psWaveLen);

const std::vector<uint8_t>& SohInitVal(uint32_t n)
{
    // Any n other than 16 and 4 falls through to the STM-1 table.
    return n == 16 ? Stm16SohInitVal : n == 4 ? Stm4SohInitVal : Stm1SohInitVal;
}

#define SLOT_TABLE "engine/blocks/section/SohTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD SohTxParamsCtor
#define SLOT_TEAR_DOWN SohTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
