/*
 * Puts a Start and a Stop button on the same spot and lets the port's measurement switch decide
 * which one is visible. createTools makes both once; resetContent reads the switch and swaps them,
 * so it has to run again after the switch changes.
 */
#include "module-ui/tools/jitter/CScanToolBox.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kToolRowHeight = 44;
// The module skin's green and red tool buttons (its slots 16 and 17), named
// here: the module's scheme lies above this folder.
const char* const kStartImage = "RCTB_BUTTONGREEN_3states.png";
const char* const kStopImage = "RCTB_BUTTONRED_3states.png";

}  // namespace

// A port other than 1 becomes 0, which keeps the later index into the measures array at 0 or 1.
CScanToolBox::CScanToolBox(const char* name, CWnd* target, CBoolParameter* const* measures, int port, int startId,
                           int stopId)
    : CToolBox(name, target), m_ppMeasures(measures), m_nPort(port == 1 ? 1 : 0), m_nStart(startId), m_nStop(stopId)
{
}

int CScanToolBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const RECT& area = toolsRect();
    const int x = (area.right - area.left - w) / 2;
    const int y = area.top + (kToolRowHeight - h) / 2;
    const struct {
        const char* caption;
        const char* image;
        int id;
    } tools[] = {{g_pStartStr, kStartImage, m_nStart}, {g_pStopStr, kStopImage, m_nStop}};
    for (const auto& t : tools) {
        auto* button = new CPushButton(t.caption, t.image);
        // A button whose window cannot be made is deleted here and ends the creation with -1; one
        // made earlier in the loop stays.
        if (!button->createWindow(x, y, w, h, t.id, this, 0x10002, 32)) {
            delete button;
            return -1;
        }
    }
    return 0;
}

int CScanToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    // With no array or no parameter for the port, the box counts as not measuring and offers
    // Start.
    CBoolParameter* measure = m_ppMeasures ? m_ppMeasures[m_nPort] : nullptr;
    const bool measuring = measure && measure->Read(0);
    auto show = [this](int button, bool visible) {
        CWnd* w = getChild(button);
        // showWindow is called only when the visibility really changes, so repeated resets leave
        // the buttons alone.
        if (w && (w->isWindowVisible(0) != 0) != visible)
            w->showWindow(visible ? SW_SHOW : SW_HIDE, 0);
    };
    show(m_nStart, !measuring);
    show(m_nStop, measuring);
    return 0;
}
