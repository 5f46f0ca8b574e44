/*
 * Registers the static class, then the trackbar, stopping at a failure.
 */
#include "platform/kit/src/Ctrl.h"

namespace kit {

bool registerStockClasses()
{
    return registerStaticClass() && registerTrackbarClass();
}

}  // namespace kit
