// The slot arrays of the OTN pages' grids: each starts as the library's
// placeholder, so a slot a table forgets shows, and holds the widgets the
// grid owns (null for no row).
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/GridSlots.h"

namespace otnpages {

using ::deleteRows;
using ::fillPlaceholders;

}  // namespace otnpages
