#include "module-ui/tools/otn/CBrennOtnTools.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/widgets/PageText.h"
#include "module-ui/widgets/SkinButtonGrid.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr uint32_t kButtonStyle = 0x8000002;  // visible
// The OTN main-button image, as on the home page.
constexpr int kOtnImageSlot = 9;

bool isOtn(CBoolParameter* const* line, int port)
{
    CBoolParameter* p = line[port];
    return p && p->Read(0);
}

}  // namespace

const CBrennOtnTools::SButton* CBrennOtnTools::buttons(size_t* count)
{
    static const SButton kButtons[] = {
#define OTN_TOOL(Id, Row, Column, Caption, Colour, Line) {Id, Row, Column, Caption, Colour, Line},
#include "module-ui/tools/otn/OtnToolsButtons.def"
#undef OTN_TOOL
    };
    static_assert(sizeof kButtons / sizeof kButtons[0] == BUTTONS, "five buttons");
    if (count)
        *count = BUTTONS;
    return kButtons;
}

bool CBrennOtnTools::lineAllows(const SButton& button, int port)
{
    switch (button.line) {
    case kRx: return isOtn(ppParamRxOtnLine, port);
    case kTx: return isOtn(ppParamTxOtnLine, port);
    case kEither: return isOtn(ppParamTxOtnLine, port) || isOtn(ppParamRxOtnLine, port);
    }
    return false;
}

CBrennOtnTools::CBrennOtnTools(const char* name, int port) : CToolsMenuPage(name, port == 1 ? 1 : 0) {}

int CBrennOtnTools::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SSkinButtonGrid grid(rc, 4);

    size_t count = 0;
    const SButton* all = buttons(&count);
    _QUORCTRL_BUTTONDATA skins[BUTTONS];
    _QUOR_CTRLDATA records[BUTTONS];
    for (size_t i = 0; i < count; ++i) {
        const SButton& b = all[i];
        skins[i] = {g_stBrennui.image[kOtnImageSlot], b.colour};
        // The rows count from 0.
        records[i] = {"skinbutton", kButtonStyle, grid.x(b.column), grid.y(b.row + 1), grid.width, grid.height,
                      b.id,         b.caption,    nullptr,          &skins[i],         0,          nullptr};
    }
    // The control table is copied: the records may go with this frame.
    if (!initControls(1, BUTTONS, records))
        return -1;
    if (CWnd::onCreateChild() != 0)
        return -1;
    return 0;
}

int CBrennOtnTools::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    size_t count = 0;
    const SButton* all = buttons(&count);
    for (size_t i = 0; i < count; ++i)
        if (all[i].id == static_cast<int>(id)) {
            if (lineAllows(all[i], m_iPort))
                gotoPage(all[i].id, nullptr, 0, 1, 0, 0);
            break;
        }
    return 0;
}

int CBrennOtnTools::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_pOtnToolsNavStr);
}
