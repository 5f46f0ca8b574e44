/*
 * Builds the DS1 loop buttons from a table and shows or hides them by the port's transmit loop
 * parameters. createTools places one button per table entry, counting rows down from the top of
 * the tool area. resetContent reads the parameters afresh, so a changed flag shows only after the
 * next call.
 */
#include "module-ui/tools/loop/CDs1LoopToolBox.h"

#include "base/qolog.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CGuiObject.h"

namespace {

struct STool {
    int row;
    const char* caption;
    int id;
};

const STool kTools[] = {
#define LOOP_TOOL(Row, Caption, Id) {Row, Caption, Id},
#include "module-ui/tools/loop/WexaDs1LoopTools.def"
#undef LOOP_TOOL
};

bool reads(CBoolParameter* const* flags, int port)
{
    CBoolParameter* p = flags[port];
    return p && p->Read(CGuiObject::getGroup());
}

}  // namespace

CDs1LoopToolBox::CDs1LoopToolBox(int port, const char* name, CWnd* target) : CLoopToolBox(port, name, target)
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

CDs1LoopToolBox::~CDs1LoopToolBox()
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

int CDs1LoopToolBox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    for (const STool& t : kTools)
        if (!addToolButton(t.id, t.caption, nullptr, m_rcTools.top + t.row * pitch, 0x10002))
            return -1;
    return 0;
}

int CDs1LoopToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    const bool hdslLong = reads(ppParamTxDs1InjLoopHdslLongValid, m_iPort);
    const bool armed = hdslLong && reads(ppParamTxDs1InjLoopHdslLongArmed, m_iPort);
    CEnumParameter* end = ppParamTxDs1InjLoopEndHdslLong[m_iPort];
    // A port without this parameter counts as end 0, so the loop query still shows while armed.
    const bool coEnd = !end || end->Read(CGuiObject::getGroup()) == 0;
    showTool(ID_ARM, hdslLong);
    showTool(ID_DISARM, hdslLong);
    showTool(ID_TIMEOUT, armed);
    showTool(ID_LOOPBACK_QUERY, armed);
    showTool(ID_QUERY_LOOP, armed && coEnd);
    const bool dir = reads(ppParamTxDs1InjLoopDirValid, m_iPort);
    showTool(ID_LOOP_DOWN, dir);
    // Where the HDSL long codes are valid, loop up waits for arming; loop down does not. With the
    // codes not valid, the direction flag alone decides.
    showTool(ID_LOOP_UP, dir && !(hdslLong && !armed));
    showTool(ID_SEND, reads(ppParamTxDs1InjLoopUserValid, m_iPort));
    return 0;
}
