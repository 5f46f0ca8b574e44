/*
 * Builds the pointer page as a two-level tree: the page holds one tab per task, each task tab
 * holds an AU and a TU tab, and a factory picks the grid under these. Everything is made at once
 * in the constructors, and the parameters passed to setTab tie each tab to the signal of the port.
 */
#include "module-ui/tools/sdh/CPointerSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "module-ui/tools/sdh/CPointerAnalysisGrid.h"
#include "module-ui/tools/sdh/CPointerSettingGrids.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

namespace {

CGuiTabSheet* grid(ePointer kind, int port, bool au)
{
    switch (kind) {
    case POINTER_ANALYSIS: return new CPointerAnalysisGrid(port, au);
    case POINTER_GENERATOR: return new CPointerGeneratorGrid(port, au);
    case POINTER_G783: return new CPointerG783Grid(port, au);
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

}  // namespace

CPointerXXXTab::CPointerXXXTab(int port, ePointer kind)
{
    const int p = portOf(port);
    const bool s = sonet(p);
    // Only analysis uses the receive parameters; POINTER_G783, for example, gives false and so
    // takes ppParamTxSdhContains and ppParamTxSdhLp.
    const bool rx = kind == POINTER_ANALYSIS;
    setTab(0, s ? g_pAuStrSonet : g_pAuStrSdh, grid(kind, p, true),
           rx ? ppParamRxSdhContains[p] : ppParamTxSdhContains[p], nullptr, false);
    setTab(1, s ? g_pTuStrSonet : g_pTuStrSdh, grid(kind, p, false), rx ? ppParamRxSdhLp[p] : ppParamTxSdhLp[p],
           nullptr, false);
    showTabs();
}

CPointerTab::CPointerTab(int port)
{
    const int p = portOf(port);
    setTab(0, g_pAnalysisStr, new CPointerXXXTab(p, POINTER_ANALYSIS), ppParamRxSdhContains[p], nullptr, false);
    setTab(1, g_pGeneratorStr, new CPointerXXXTab(p, POINTER_GENERATOR), ppParamTxSdhContains[p],
           ppParamTxNormalMode[p], true);
    setTab(2, g_pG783Str, new CPointerXXXTab(p, POINTER_G783), ppParamTxSdhContains[p], ppParamTxNormalMode[p], true);
    showTabs();
}

// The downcast holds because m_pTabs is the CPointerTab just handed to the base.
CPointerSetup::CPointerSetup(int port)
    : CConfigTabPage(g_pSdhToolsPointerNavStr, new CPointerTab(port)), m_pPointerTab(static_cast<CPointerTab*>(m_pTabs))
{
}

CPointerSetup::~CPointerSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Cleared first, so the base destructor finds no pointer to the deleted tabs.
    m_pTabs = nullptr;
    delete m_pPointerTab;
}
