/*
 * Turns one table row into its widget: the kind picks the class, and a row lacking its condition
 * or a result it needs becomes null, which the grid keeps as an empty slot.
 */
#include "module-ui/results/layers/LayerGrid.h"

#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CGuiTypedResults.h"

namespace layers {

CGuiObject* MakeGridRow(const SGridRow& row, int port)
{
    if (row.condition.missing)
        return nullptr;
    CBoolParameter* condition = row.condition.parameter;
    const char* label = Label(port, row.sdh, row.sonet);
    switch (row.kind) {
    case heading: return new CGuiLabel(label, condition);
    case elapsed: return row.count32 ? new CGuiETResult(row.count32) : nullptr;
    case alarm: return row.count32 ? new CGuiUint32Result(condition, label, row.count32, row.alarm) : nullptr;
    case error:
        // Both arrays are needed: a count without its ratio gives no row.
        return row.count64 && row.rate
                   ? new CGuiUint64AndFloatResult(condition, label, row.count64, row.rate, row.alarm)
                   : nullptr;
    }
    return nullptr;
}

}  // namespace layers
