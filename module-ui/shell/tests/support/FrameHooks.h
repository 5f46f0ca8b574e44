#pragma once
// The engine's notifications to the module frame for instance 0, made from
// the rows the frame's init makes them from (the rest of init is the
// platform's: daemons, files): a start or stop reaches the frame's pages as
// it does in the program.

#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolOrExecutable.h"
#include "module-ui/widgets/CGuiEnumExecutable.h"
#include "module-ui/widgets/CGuiStatusClient.h"

#include <memory>
#include <vector>

namespace shelltest {

class CFrameHooks {
public:
    // The engine's objects and the frame outlive the hooks.
    explicit CFrameHooks(CBrennMainFrame* frame)
    {
#define BOOL_HOOK(Id, Param, Block) \
    if (Param[0] != nullptr)        \
        m_hooks.emplace_back(new CGuiBoolExecutable(frame, Id, Param[0], Block));
#define BOOL_OR_HOOK(Id, First, Second)              \
    if (First[0] != nullptr && Second[0] != nullptr) \
        m_hooks.emplace_back(new CGuiBoolOrExecutable(frame, Id, First[0], Second[0], false));
#define ENUM_HOOK(Id, Param) \
    if (Param[0] != nullptr) \
        m_hooks.emplace_back(new CGuiEnumExecutable(frame, Id, Param[0], false));
#define STATUS_HOOK(Id1, Id2, Trigger) \
    if (Trigger[0] != nullptr)         \
        m_statusClients.emplace_back(new CGuiStatusClient(frame, Id1, Trigger[0]));
#include "module-ui/shell/BrennFrameHooks.def"
#undef BOOL_HOOK
#undef BOOL_OR_HOOK
#undef ENUM_HOOK
#undef STATUS_HOOK
    }
    CFrameHooks(const CFrameHooks&) = delete;
    CFrameHooks& operator=(const CFrameHooks&) = delete;

private:
    std::vector<std::unique_ptr<CGuiExecutable>> m_hooks;
    std::vector<std::unique_ptr<CGuiStatusClient>> m_statusClients;
};

}  // namespace shelltest
