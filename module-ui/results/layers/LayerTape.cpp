/*
 * Builds a tape row from its table entry, or null when its event or condition is absent.
 */
#include "module-ui/results/layers/LayerTape.h"

namespace layers {

CTickerTapeRow* MakeTapeRow(const STapeRow& row, int port, CEventStore* store)
{
    if (!row.present || row.condition.missing)
        return nullptr;
    return new CTickerTapeRow(Label(port, row.sdh, row.sonet), store, row.eventId, row.condition.parameter);
}

}  // namespace layers
