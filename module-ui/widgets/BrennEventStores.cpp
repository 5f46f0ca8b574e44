/*
 * Casts the main frame to the store interface; null without one.
 */
#include "module-ui/widgets/BrennEventStores.h"

#include "gui/framework/CMainFrame.h"

IBrennEventStores* IBrennEventStores::ofFrame()
{
    return dynamic_cast<IBrennEventStores*>(AfxGetMainFrame());
}
