/*
 * Fires a port's test start after a trial against the port's rules, and sends both kinds of
 * refusal through BrennShowStartRefused to one error box.
 */
#include "module-ui/widgets/ScreenStart.h"

#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "gui/framework/CWnd.h"

namespace {

constexpr unsigned long kErrorFlags = 48;

}  // namespace

bool BrennScreenStart(CStatusEvent* start, int port, CWnd* owner)
{
    if (start == nullptr)
        return true;
    // The link first: on a dead one every start is refused for it.
    std::string refusal;
    if (!ModuleLinkLost() && start->WouldBeRefused(&refusal)) {
        if (owner != nullptr)
            BrennShowStartRefused(owner, refusal);
        return false;
    }
    // A false answer here is taken as the lost link, which also covers a link lost after the check
    // above.
    if (AppFireTestStart(start, port))
        return true;
    if (owner != nullptr)
        BrennShowLinkLost(owner);
    return false;
}

void BrennShowLinkLost(CWnd* owner)
{
    BrennShowStartRefused(owner, kModuleLinkLostReason);
}

void BrennShowStartRefused(CWnd* owner, const std::string& reason)
{
    owner->popInfoDialog(kScreenStartRefusedPopup, "Error", reason.c_str(), 0, -1, nullptr, kErrorFlags, 0);
}
