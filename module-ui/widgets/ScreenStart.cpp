#include "module-ui/widgets/ScreenStart.h"

#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "gui/framework/CWnd.h"

namespace {

constexpr unsigned long kErrorFlags = 48;

}  // namespace

bool BrennScreenStart(CStatusEvent* start, int port, CWnd* owner)
{
    if (start == nullptr || AppFireTestStart(start, port))
        return true;
    if (owner != nullptr)
        BrennShowLinkLost(owner);
    return false;
}

void BrennShowLinkLost(CWnd* owner)
{
    owner->popInfoDialog(kScreenStartRefusedPopup, "Error", kModuleLinkLostReason, 0, -1, nullptr, kErrorFlags, 0);
}
