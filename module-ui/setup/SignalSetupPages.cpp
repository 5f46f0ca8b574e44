/*
 * Looks a class name up in a fixed table and builds the signal sheet it names for the given port.
 * The match is exact, and each row's function turns the common port and receive arguments into the
 * constructor call its class needs. The page is made with new and no pointer to it is kept here.
 */
#include "module-ui/setup/SignalSetupPages.h"

#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureBoxSetup.h"
#include "module-ui/setup/CStructureSetup.h"

#include <cstring>

namespace signalsetup {

CMainPage* makeSheetPage(const char* className, int port, int flag)
{
    const bool rx = flag != 0;
    struct SRow {
        const char* name;
        CMainPage* (*make)(int port, bool rx);
    };
    // The lambdas capture nothing and name CMainPage* as their return type, so they all convert to
    // the one pointer type of SRow. Rows that ignore the second argument are coupled sheets or
    // interface sheets, whose class already fixes the direction.
    static const SRow kRows[] = {
        {"CHierarchySetup", [](int p, bool r) -> CMainPage* { return new CHierarchySetup(p, r); }},
        {"CCoupledHierarchySetup", [](int p, bool) -> CMainPage* { return new CCoupledHierarchySetup(p); }},
        {"CInterfaceTxSetup", [](int p, bool) -> CMainPage* { return new CInterfaceTxSetup(p); }},
        {"CInterfaceRxSetup", [](int p, bool) -> CMainPage* { return new CInterfaceRxSetup(p); }},
        {"CInterfaceCoupledSetup", [](int p, bool) -> CMainPage* { return new CInterfaceCoupledSetup(p); }},
        {"CStructureSetup", [](int p, bool r) -> CMainPage* { return new CStructureSetup(p, r); }},
        {"CCoupledStructureSetup", [](int p, bool) -> CMainPage* { return new CCoupledStructureSetup(p); }},
        {"CPayloadSetup", [](int p, bool r) -> CMainPage* { return new CPayloadSetup(p, r); }},
        {"CCoupledPayloadSetup", [](int p, bool) -> CMainPage* { return new CCoupledPayloadSetup(p); }},
        {"CPatternSetup", [](int p, bool r) -> CMainPage* { return new CPatternSetup(p, r); }},
        {"CCoupledPatternSetup", [](int p, bool) -> CMainPage* { return new CCoupledPatternSetup(p); }},
        {"CStructureBoxSetup", [](int p, bool r) -> CMainPage* { return new CStructureBoxSetup(p, r); }},
        {"CCoupledStructureBoxSetup", [](int p, bool) -> CMainPage* { return new CCoupledStructureBoxSetup(p); }},
    };
    // Must come before the loop, because strcmp on a null name is undefined.
    if (!className)
        return nullptr;
    for (const SRow& row : kRows)
        if (std::strcmp(row.name, className) == 0)
            return row.make(port, rx);
    return nullptr;
}

}  // namespace signalsetup
