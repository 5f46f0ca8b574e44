/*
 * Fills five widget lists for one port through a table of populate functions, wraps each list in
 * its own grid and hands the grids to the paging grid. The constructor, the destructor and getRow
 * all pair kLists with a local array of the member lists, so both must keep the order of the list
 * enum.
 */
#include "module-ui/setup/CConfigureSetup.h"

#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/widgets/DeleteSlots.h"

#include <cstdio>

namespace coupledlists {
// A populate function paired with the wrong list would write past its array: the interface one
// covers 69 slots, while m_pHierarchy has 9.
const SList kLists[LISTS] = {
    {HIERARCHY, &CCoupledHierarchySetup::populate}, {INTERFACE, &CInterfaceCoupledSetup::populate},
    {STRUCTURE, &CCoupledStructureSetup::populate}, {PAYLOAD, &CCoupledPayloadSetup::populate},
    {PATTERN, &CCoupledPatternSetup::populate},
};
// Stops the build when a coupled sheet gains or loses slots and the constants that size the member
// arrays do not follow.
static_assert(HIERARCHY == CCoupledHierarchySetup::SLOTS && INTERFACE == CInterfaceCoupledSetup::ROWS &&
                  STRUCTURE == CCoupledStructureSetup::SLOTS && PAYLOAD == CCoupledPayloadSetup::SLOTS &&
                  PATTERN == CCoupledPatternSetup::SLOTS,
              "the lists' sizes are the coupled sheets'");
}  // namespace coupledlists

using namespace coupledlists;

CConfigureSetup::CConfigureSetup(int port) : CConfigMultiPageGridPage("Hierarchy")
{
    CGuiObject** const lists[LISTS] = {m_pHierarchy, m_pInterface, m_pStructure, m_pPayload, m_pPattern};
    for (int i = 0; i < LISTS; ++i) {
        // The member arrays start uninitialised, so each list is populated before a grid is built
        // over it.
        kLists[i].populate(port, lists[i]);
        m_pGrids[i] = new CGuiObjectGrid(lists[i], kLists[i].slots, 1, true);
        m_pGrids[i]->setVMargin(0);
        m_pGrids[i]->setHMargin(1);
    }
    m_grid.SetParameters(m_pGrids, LISTS);
}

CConfigureSetup::~CConfigureSetup()
{
    // The windows first, then the widgets list by list, then the grids.
    destroyWindow(0);
    CGuiObject** const lists[LISTS] = {m_pHierarchy, m_pInterface, m_pStructure, m_pPayload, m_pPattern};
    for (int i = 0; i < LISTS; ++i)
        signalsetup::deleteRows(lists[i], kLists[i].slots);
    deleteSlots(m_pGrids);
}

CGuiObject* CConfigureSetup::getRow(int list, int slot) const
{
    // The slot limit depends on the list: slot 8 is the last of the hierarchy list, and 9 gives
    // null.
    if (list < 0 || list >= LISTS || slot < 0 || slot >= kLists[list].slots)
        return nullptr;
    CGuiObject* const* const lists[LISTS] = {m_pHierarchy, m_pInterface, m_pStructure, m_pPayload, m_pPattern};
    return lists[list][slot];
}

int CConfigureSetup::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", "Configure");
    return 1;
}
