#include "module-ui/tools/pdh/LoopCommand.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CSkinDialog.h"
#include "gui/framework/CWnd.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace pdhtools {

namespace {
constexpr int kErrorDialogId = 43000;
// The error box: size class 3, plain border. The progress box: thick
// border, size class 2.
constexpr DWORD kErrorBoxFlags = 48;
constexpr DWORD kBoxFlags = 0x3020;
}  // namespace

bool refuseWhileMeasuring(CWnd* page, int port)
{
    CBoolParameter* measure = ppParamMeasure[port == 1 ? 1 : 0];
    if (!measure || !measure->Read(CGuiObject::getGroup()))
        return false;
    page->popInfoDialog(kErrorDialogId, g_pBrennErrorStr, g_pMeasurementInProgressStr, 0, 0, nullptr, kErrorBoxFlags,
                        0);
    return true;
}

void showLoopBox(CSkinDialog* box, int dialogId)
{
    // Its destructor stops what its creation may have started.
    if (!box->show(dialogId, kBoxFlags, 0, 0))
        delete box;
}

}  // namespace pdhtools
