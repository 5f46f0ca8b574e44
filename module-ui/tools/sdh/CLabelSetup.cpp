/*
 * Assembles the label page as a tree of tabs, built in one go. The page creates the TX/RX tabs,
 * they create a CLabelByteTab for each direction, and that creates three label grids, with titles
 * in the port's naming and flag parameters of the same port.
 */
#include "module-ui/tools/sdh/CLabelSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "module-ui/tools/sdh/CLabelGrids.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

CLabelByteTab::CLabelByteTab(int port, bool rx)
{
    const int p = portOf(port);
    const bool s = sonet(p);
    setTab(0, s ? g_pC2HPStrSonet : g_pC2HPStrSdh, new CHpLabelGrid(p, rx),
           rx ? ppParamRxSdhContains[p] : ppParamTxSdhContains[p], nullptr, false);
    // Tabs 1 and 2 hold separate grids made with the same arguments; their titles and flags
    // differ.
    setTab(1, s ? g_pC2LPStrSonet : g_pC2LPStrSdh, new CLpLabelGrid(p, rx),
           rx ? ppParamRxSdhTu3[p] : ppParamTxSdhTu3[p], nullptr, false);
    setTab(2, s ? g_pV5LPStrSonet : g_pV5LPStrSdh, new CLpLabelGrid(p, rx),
           rx ? ppParamRxSdhContainsLom[p] : ppParamTxSdhContainsLom[p], nullptr, false);
    showTabs();
}

CLabelTab::CLabelTab(int port)
{
    const int p = portOf(port);
    setTab(0, g_pTxStr, new CLabelByteTab(p, false), ppParamTxSdhContains[p], ppParamTxNormalMode[p], true);
    setTab(1, g_pRxStr, new CLabelByteTab(p, true), ppParamRxSdhContains[p], nullptr, false);
    showTabs();
}

// The base is initialised before the members, so m_pTabs already holds the new tabs when it is
// read back.
CLabelSetup::CLabelSetup(int port)
    : CConfigTabPage(g_pSdhToolsLabelNavStr, new CLabelTab(port)), m_pLabelTab(static_cast<CLabelTab*>(m_pTabs))
{
}

CLabelSetup::~CLabelSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Cleared so that the base destructor, which runs after this body, does not find a pointer to
    // the deleted tabs.
    m_pTabs = nullptr;
    delete m_pLabelTab;
}
