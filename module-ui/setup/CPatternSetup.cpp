/*
 * Builds the rows of the pattern sheets for one direction or for both together. side() gathers the
 * parameter objects of a port and direction, sideRows() turns them into widgets in consecutive
 * slots and hands back the next free slot, and the callers put the labels around them. Both
 * constructors fill m_pRows first and call showRows() last. The slots are written without a bounds
 * check, so a row added here needs a larger sheet size in the header.
 */
#include "module-ui/setup/CPatternSetup.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiHexParameters.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/ValueLabels.h"

namespace {

using namespace patternsetup;
using signalsetup::makeIf;

const char* const kOnOff[2] = {"OFF", "ON"};

// One direction's objects of a port.
struct SSide {
    // Null for the transmitter; sideRows() reads it only for the receiver.
    CBoolParameter* oos;
    CEnumParameter* pattern;
    CUint32Parameter* word;
    CUint8Parameter* bits;
    CUint32Parameter* const* words;  // the ten user words
    CBoolParameter* invert;
};

SSide side(int p, bool rx)
{
    // The user words of both ports lie in one flat array, ten to a port, so port 1 starts at index
    // 10.
    if (rx)
        return SSide{ppParamRxPrbsOos[p],
                     ppParamRxPrbsPatt[p],
                     ppParamRxPrbsDword[p],
                     ppParamRxPrbsDwordBits[p],
                     &ppParamRxPrbsDword32[p * USER_WORDS],
                     ppParamRxPrbsInvert[p]};
    return SSide{nullptr,
                 ppParamTxPrbsPatt[p],
                 ppParamTxPrbsDword[p],
                 ppParamTxPrbsDwordBits[p],
                 &ppParamTxPrbsDword32[p * USER_WORDS],
                 ppParamTxPrbsInvert[p]};
}

// The rows of one direction after its label: out of service (receiver
// only), pattern, user word, the ten 32-bit words, inversion.
int sideRows(const SSide& s, bool rx, CBoolParameter* condition, CGuiObject** slots, int slot)
{
    if (rx)
        slots[slot++] = makeIf<CGuiBoolParameter>(s.oos != nullptr, s.oos, "Out of service", kOnOff,
                                                  static_cast<CBoolParameter*>(nullptr));
    const valuelabels::SLabels names = valuelabels::patterns();
    slots[slot++] =
        makeIf<CGuiReorderEnumParameter>(signalsetup::namesCover(s.pattern, names), s.pattern, "PRBS Pattern",
                                         names.names, valuelabels::patternOrder(), condition);
    // The word and its length are edited as one, so the row needs both objects. The partners are
    // null: even on the coupled sheet each row writes one direction.
    slots[slot++] = makeIf<CPrbsDWordParameter>(s.word && s.bits, s.word, static_cast<CUint32Parameter*>(nullptr),
                                                s.bits, static_cast<CUint8Parameter*>(nullptr), "User", condition);
    for (int n = 0; n < USER_WORDS; ++n)
        slots[slot++] = makeIf<CGuiHexUint32Parameter>(s.words[n] != nullptr, s.words[n], "User");
    slots[slot++] = makeIf<CGuiBoolParameter>(s.invert != nullptr, s.invert, "Invert", kOnOff, condition);
    return slot;
}

const char kNavigation[] = ">Home>Setup>Pattern";

}  // namespace

CPatternSetup::CPatternSetup(int port, bool rx) : CSignalSheet(rx ? "Pattern [Rx]" : "Pattern [Tx]", kNavigation)
{
    // The index is 0 or 1 whatever the caller passes; any port but 1 selects 0.
    const int p = port == 1 ? 1 : 0;
    m_pRows[0] = new CGuiLabel(m_pTitle, nullptr);
    int slot = 1;
    if (!rx)
        m_pRows[slot++] = nullptr;  // the transmitter has no out-of-service switch
    // Both directions end at slot 14: the receiver fills 14 rows from slot 1, the transmitter 13
    // from slot 2.
    sideRows(side(p, rx), rx, nullptr, m_pRows, slot);
    showRows();
}

CCoupledPatternSetup::CCoupledPatternSetup(int port) : CSignalSheet("Pattern", kNavigation)
{
    populate(port, m_pRows);
    showRows();
}

void CCoupledPatternSetup::populate(int port, CGuiObject** slots)
{
    const int p = port == 1 ? 1 : 0;
    signalsetup::fillPlaceholders(slots, SLOTS);
    // The transmitter's rows show only while it sends a pattern; its ten
    // words follow their own validity alone.
    CBoolParameter* sending = ppParamTxPrbs[p];
    int slot = 0;
    slots[slot++] = new CGuiLabel("Pattern", nullptr);
    slots[slot++] = new CGuiLabel("TX", sending);
    slot = sideRows(side(p, false), false, sending, slots, slot);
    slots[slot++] = new CGuiLabel("RX", nullptr);
    // The slots add up to 30: TX rows in 2 to 14, the RX label in 15 and the receiver's rows in 16
    // to 29.
    sideRows(side(p, true), true, nullptr, slots, slot);
}
