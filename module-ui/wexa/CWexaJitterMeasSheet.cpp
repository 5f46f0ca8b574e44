#include "module-ui/wexa/CWexaJitterMeasSheet.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/DeleteSlots.h"

namespace {

struct SFilter {
    bool first;
    CFloatListResult* const* list;
    CFloatResult* const* current;
    CBoolResult* const* currentPass;
    CFloatResult* const* maximum;
    CBoolResult* const* maximumPass;
};

const SFilter kFilters[] = {
#define JITTER_FILTER(First, Caption, List, Cur, CurPass, Max, MaxPass) {First, List, Cur, CurPass, Max, MaxPass},
#include "module-ui/wexa/WexaJitterFilters.def"
#undef JITTER_FILTER
};

const SFilter& filterOf(bool first)
{
    for (const SFilter& f : kFilters)
        if (f.first == first)
            return f;
    return kFilters[0];
}

}  // namespace

CWexaJitterMeasSheet::CWexaJitterMeasSheet(int port, bool first)
    : CGuiTabSheet("CWexaJitterMeasSheet"), m_iPort(port == 1 ? 1 : 0)
{
    const SFilter& f = filterOf(first);
    const int p = m_iPort;
    m_pList = f.list[p];
    m_pCurrent = f.current[p];
    m_pCurrentPass = f.currentPass[p];
    m_pMaximum = f.maximum[p];
    m_pMaximumPass = f.maximumPass[p];

    m_pTitle = new CGuiLabel("Results", nullptr);
    m_pValues[0] = CGuiFloatPassResult::jitterRow("Current", m_pCurrent, m_pCurrentPass);
    m_pValues[1] = CGuiFloatPassResult::jitterRow("Max", m_pMaximum, m_pMaximumPass);
    m_pRow = new CGuiObjectRow(m_pValues, 2, nullptr, true);
    m_pSlots[0] = m_pTitle;
    m_pSlots[1] = m_pRow;
    m_grid.setVMargin(0);
    m_grid.setHMargin(1);
    m_grid.SetParameters(m_pSlots, 2, 1);
    m_pGraph = new CJitterGraph(m_pList, m_pMaximum);
}

CWexaJitterMeasSheet::~CWexaJitterMeasSheet()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pTitle;
    // The row deletes the two values and clears their slots.
    delete m_pRow;
    deleteSlots(m_pValues);
    delete m_pGraph;
}

int CWexaJitterMeasSheet::destroyWindow(int erase)
{
    m_grid.destroyWindow(0);
    m_pGraph->destroyWindow(0);
    return CGuiTabSheet::destroyWindow(erase);
}

int CWexaJitterMeasSheet::onCreateChild()
{
    setTimer(TIMER_REFRESH, REFRESH_TICKS);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    m_pGraph->createWindow(rc.left, rc.top, w, GRAPH_HEIGHT, ID_GRAPH, this, WS_VISIBLE, 0);
    m_grid.createWindow(rc.left, rc.top + GRAPH_HEIGHT, w, RESULTS_HEIGHT, ID_RESULTS, this, WS_VISIBLE, 0);
    return CGuiTabSheet::onCreateChild();
}

int CWexaJitterMeasSheet::onCommand(unsigned int, unsigned int code, CWnd*)
{
    // Only the refresh: the sheet has no commands of its own to pass on.
    if (code == UICODE_CHANGED)
        updateData();
    return 0;
}

int CWexaJitterMeasSheet::onTimer(int id)
{
    if (id != TIMER_REFRESH)
        return CGuiTabSheet::onTimer(id);
    CBoolParameter* running = ppParamMeasure[m_iPort];
    if (running && running->Read(0)) {
        m_grid.updateResult();
        m_pGraph->updateResult();
    }
    return 0;
}

void CWexaJitterMeasSheet::updateData()
{
    m_grid.updateData();
    m_pGraph->updateData();
}
