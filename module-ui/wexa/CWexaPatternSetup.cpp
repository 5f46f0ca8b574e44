#include "module-ui/wexa/CWexaPatternSetup.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaSetupRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiHexParameters.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>

using namespace wexa;
using wexasetup::kNo;

static_assert(CWexaPatternRows == 4 + kBertWords, "title, list, user word, the words, invert");

namespace {

enum ESide { Tx, Rx };

struct SPatternArgs {
    const char* title;
    const char* const* names;
    CBoolParameter* condition;
};

// Each maker answers null while an engine object is missing: the grid skips
// a null slot.
CGuiObject* makeLabel(std::nullptr_t, std::nullptr_t, std::nullptr_t, const SPatternArgs& a)
{
    return new CGuiLabel(a.title, a.condition);
}

CGuiObject* makeTxList(CBoolParameter* thru, CEnumParameter* pattern, std::nullptr_t, const SPatternArgs& a)
{
    return thru && pattern ? new CWexaTxPrbsParameter(thru, pattern, a.title, a.condition) : nullptr;
}

CGuiObject* makeRxList(CBoolParameter* automatic, CBoolParameter* oos, CEnumParameter* pattern, const SPatternArgs& a)
{
    return automatic && oos && pattern ? new CWexaPrbsParameter(automatic, oos, pattern, a.title, a.condition)
                                       : nullptr;
}

// One side's word and length alone: the other side's are not coupled here.
CGuiObject* makeUserWord(CUint32Parameter* word, CUint8Parameter* bits, std::nullptr_t, const SPatternArgs& a)
{
    return word && bits ? new CPrbsDWordParameter(word, nullptr, bits, nullptr, a.title, a.condition) : nullptr;
}

CGuiObject* makeSwitch(CBoolParameter* p, std::nullptr_t, std::nullptr_t, const SPatternArgs& a)
{
    return p ? new CGuiBoolParameter(p, a.title, a.names, a.condition) : nullptr;
}

// The words of port i are the elements kBertWords * i + n.
int addWords(CUint32Parameter* const* words, int port, const char* title, CGuiObject** rows)
{
    for (int n = 0; n < kBertWords; ++n) {
        CUint32Parameter* word = words[kBertWords * port + n];
        rows[n] = word ? new CGuiHexUint32Parameter(word, title) : nullptr;
    }
    return kBertWords;
}

void populate(ESide side, int port, CGuiObject** rows)
{
    const int i = port == 1 ? 1 : 0;
    int slot = 0;
#define PATTERN_ROW(Side, Caption, Kind, First, Second, Third, Names, Condition) \
    if (side == Side)                                                            \
        rows[slot++] = make##Kind(First[i], Second[i], Third[i], SPatternArgs{Caption, Names, Condition[i]});
#define PATTERN_WORDS(Side, Caption, Words) \
    if (side == Side)                       \
        slot += addWords(Words, i, Caption, rows + slot);
#include "module-ui/wexa/WexaPatternRows.def"
#undef PATTERN_ROW
#undef PATTERN_WORDS
}

constexpr int rowsOf(ESide side)
{
    int n = 0;
#define PATTERN_ROW(Side, Caption, Kind, First, Second, Third, Names, Condition) n += side == Side ? 1 : 0;
#define PATTERN_WORDS(Side, Caption, Words) n += side == Side ? kBertWords : 0;
#include "module-ui/wexa/WexaPatternRows.def"
#undef PATTERN_ROW
#undef PATTERN_WORDS
    return n;
}

static_assert(rowsOf(Tx) == CWexaPatternRows && rowsOf(Rx) == CWexaPatternRows, "each side fills its rows");

}  // namespace

void CWexaTxPatternSetup::populate(int port, CGuiObject** rows)
{
    ::populate(Tx, port, rows);
}

void CWexaRxPatternSetup::populate(int port, CGuiObject** rows)
{
    ::populate(Rx, port, rows);
}
