#include "module-ui/tools/otn/COtnOverheadPages.h"

#include "store/strtable/QuorStrTable.h"

COtnMapTab::COtnMapTab(const char* title, COtnMapSheet* sheet) : CTabSheetTabCtrl(SHEET_ID), m_pSheet(sheet)
{
    m_pEntries[0] = new CTabParameter(title, 0, sheet);
    SetTabs(m_pEntries, 1);
}

COtnMapTab::~COtnMapTab()
{
    // The sheet's window first; the entry then deletes the sheet.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pEntries[0];
    m_pEntries[0] = nullptr;
}

COtnMapPage::COtnMapPage(const char* title, COtnMapTab* tab) : CConfigTabPage(title, tab), m_pMapTab(tab) {}

COtnMapPage::~COtnMapPage()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    m_pTabs = nullptr;
    delete m_pMapTab;
}

COtnAnalysis::COtnAnalysis(int port) : COtnMapPage(g_pOtnToolsAnalyzerNavStr, new COtnAnalysisTab(port)) {}

COtnGeneration::COtnGeneration(int port) : COtnMapPage(g_pOtnToolsGeneratorNavStr, new COtnGenerationTab(port)) {}
