/*
 * Casts the main frame to its event-store interface, null if unsupported.
 */
#include "module-ui/shell/ifaces/BrennEventStores.h"

#include "gui/framework/CMainFrame.h"

IBrennEventStores* IBrennEventStores::ofFrame()
{
    return dynamic_cast<IBrennEventStores*>(AfxGetMainFrame());
}
