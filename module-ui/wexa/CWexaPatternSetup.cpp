#include "module-ui/wexa/CWexaPatternSetup.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "module-ui/setup/CPrbsDWordParameter.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiHexParameters.h"
#include "module-ui/widgets/CGuiLabel.h"

static_assert(CWexaPatternRows == 4 + kBertWords, "title, list, user word, the words, invert");

namespace {

// Rows 3 to 12: the port's stored words, each shown while the engine marks
// it valid.
void wordRows(CUint32Parameter* const* words, int port, CGuiObject** rows)
{
    for (int n = 0; n < kBertWords; ++n) {
        CUint32Parameter* word = words[kBertWords * port + n];
        rows[3 + n] = word ? new CGuiHexUint32Parameter(word, "User") : nullptr;
    }
}

template <class TWidget, class... TArgs>
CGuiObject* rowIf(bool exists, TArgs... args)
{
    return exists ? new TWidget(args...) : nullptr;
}

}  // namespace

void CWexaTxPatternSetup::populate(int port, CGuiObject** rows)
{
    const int i = port == 1 ? 1 : 0;
    CBoolParameter* on = ppParamTxPrbs[i];
    rows[0] = new CGuiLabel("TX", on);
    rows[1] = rowIf<CWexaTxPrbsParameter>(ppParamTx1M5Thru[i] && ppParamTxPrbsPatt[i], ppParamTx1M5Thru[i],
                                          ppParamTxPrbsPatt[i], "Test Pattern", static_cast<CBoolParameter*>(nullptr));
    rows[2] = rowIf<CPrbsDWordParameter>(ppParamTxPrbsDword[i] && ppParamTxPrbsDwordBits[i], ppParamTxPrbsDword[i],
                                         static_cast<CUint32Parameter*>(nullptr), ppParamTxPrbsDwordBits[i],
                                         static_cast<CUint8Parameter*>(nullptr), "User", on);
    wordRows(ppParamTxPrbsDword32, i, rows);
    rows[13] = rowIf<CGuiBoolParameter>(ppParamTxPrbsInvert[i] != nullptr, ppParamTxPrbsInvert[i], "Invert",
                                        static_cast<const char* const*>(wexa::onOffNames), on);
}

void CWexaRxPatternSetup::populate(int port, CGuiObject** rows)
{
    const int i = port == 1 ? 1 : 0;
    CBoolParameter* none = nullptr;
    rows[0] = new CGuiLabel("RX", none);
    rows[1] = rowIf<CWexaPrbsParameter>(ppParamRxPrbsAuto[i] && ppParamRxPrbsOos[i] && ppParamRxPrbsPatt[i],
                                        ppParamRxPrbsAuto[i], ppParamRxPrbsOos[i], ppParamRxPrbsPatt[i], "Test Pattern",
                                        none);
    rows[2] = rowIf<CPrbsDWordParameter>(ppParamRxPrbsDword[i] && ppParamRxPrbsDwordBits[i], ppParamRxPrbsDword[i],
                                         static_cast<CUint32Parameter*>(nullptr), ppParamRxPrbsDwordBits[i],
                                         static_cast<CUint8Parameter*>(nullptr), "User", none);
    wordRows(ppParamRxPrbsDword32, i, rows);
    rows[13] = rowIf<CGuiBoolParameter>(ppParamRxPrbsInvert[i] != nullptr, ppParamRxPrbsInvert[i], "Invert",
                                        static_cast<const char* const*>(wexa::onOffNames), none);
}
