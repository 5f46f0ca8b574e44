#include "module-ui/tools/otn/COtnTraceSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/UiCodes.h"
#include "store/strtable/QuorStrTable.h"

namespace {

const char* const kLayerTitles[8] = {"OTU", "ODU", "TCM1", "TCM2", "TCM3", "TCM4", "TCM5", "TCM6"};

CBoolParameter* otnLine(int port, bool receive)
{
    const int p = port == 1 ? 1 : 0;
    return receive ? ppParamRxOtnLine[p] : ppParamTxOtnLine[p];
}

}  // namespace

COtnTraceSheet::COtnTraceSheet(const char* name, otntrace::eTraceLayer layer, int port, bool receive, int level)
    : CGuiTabSheet(name), m_setup(layer, port, receive, level), m_results(layer, port, receive, level)
{
}

COtnTraceSheet::~COtnTraceSheet()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int COtnTraceSheet::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    m_setup.createWindow(rc.left, rc.top, w, SETUP_HEIGHT, SETUP_ID, this, WS_VISIBLE, 0);
    m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, w, RESULTS_HEIGHT, RESULTS_ID, this, WS_VISIBLE, 0);
    CGuiTabSheet::onCreateChild();
    return 0;
}

int COtnTraceSheet::destroyWindow(int flag)
{
    // The grids are members: their windows go before the base would delete them.
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CGuiTabSheet::destroyWindow(flag);
}

int COtnTraceSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    return CGuiTabSheet::onCommand(id, code, sender);
}

void COtnTraceSheet::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

COtnTraceByteTab::COtnTraceByteTab(int port, bool receive)
{
    CBoolParameter* line = otnLine(port, receive);
    m_pEntries[0] = new CValidTabParameter(kLayerTitles[0], 0, new COtuTraceSheet(port, receive), line, nullptr);
    m_pEntries[1] = new CValidTabParameter(kLayerTitles[1], 1, new COduTraceSheet(port, receive), line, nullptr);
    for (int level = 0; level < 6; ++level)
        m_pEntries[2 + level] = new CValidTabParameter(kLayerTitles[2 + level], 2 + level,
                                                       new COtuTcmTraceSheet(port, receive, level), line, nullptr);
    showTabs();
}

COtnTraceTab::COtnTraceTab(int port)
{
    m_pEntries[0] =
        new CValidTabParameter(g_pTxStr, 0, new COtnTraceByteTab(port, false), otnLine(port, false), nullptr);
    m_pEntries[1] = new CValidTabParameter(g_pRxStr, 1, new COtnTraceByteTab(port, true), otnLine(port, true), nullptr);
    showTabs();
}

COtnTraceSetup::COtnTraceSetup(int port)
    : CConfigTabPage(g_pOtnToolsTraceNavStr, new COtnTraceTab(port)), m_pTraceTab(static_cast<COtnTraceTab*>(m_pTabs))
{
}

COtnTraceSetup::~COtnTraceSetup()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    m_pTabs = nullptr;
    delete m_pTraceTab;
}
