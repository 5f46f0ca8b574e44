/*
 * Places the DS3 loop buttons from a table and shows or hides them together. createTools measures
 * their places from the bottom of the tool area and gives up with -1 at the first failure.
 * resetContent reads one flag of the port; a missing parameter hides them.
 */
#include "module-ui/tools/loop/CDs3LoopToolBox.h"

#include "base/qolog.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CGuiObject.h"

namespace {

struct STool {
    const char* caption;
    int id;
    int fromBottom;  // places above the bottom
};

const STool kTools[] = {
#define DS3_LOOP_TOOL(Caption, Id, FromBottom) {Caption, Id, FromBottom},
#include "module-ui/tools/loop/WexaDs3LoopTools.def"
#undef DS3_LOOP_TOOL
};

}  // namespace

CDs3LoopToolBox::CDs3LoopToolBox(int port, const char* name, CWnd* target) : CLoopToolBox(port, name, target)
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

CDs3LoopToolBox::~CDs3LoopToolBox()
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

int CDs3LoopToolBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int pitch = g_stUIScheme.toolBoxRowPitch, h = g_stUIScheme.toolBoxButtonHeight;
    for (const STool& t : kTools) {
        // Centres the button in its place. With a pitch of 40 and a height of 30, place 1 starts
        // at bottom - 40 + 5, so 1 is the lowest place inside the area.
        const int y = m_rcTools.bottom - t.fromBottom * pitch + (pitch - h) / 2;
        if (!addToolButton(t.id, t.caption, g_stUIScheme.pageButtonImage, y, 0x10002))
            return -1;
    }
    return 0;
}

int CDs3LoopToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    CBoolParameter* valid = ppParamTxDs3InjLoopValid[m_iPort];
    const bool shown = valid && valid->Read(CGuiObject::getGroup());
    for (const STool& t : kTools)
        showTool(t.id, shown);
    return 0;
}
