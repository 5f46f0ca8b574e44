// CConfigureSetup: every coupled signal row of one port on one paged page,
// hierarchy first and pattern last, from the coupled sheets' populate
// lists; rows whose engine object is invalid take no space. No page id
// leads here and no tool box goes with it.
#pragma once

#include "module-ui/setup/CCoupledLists.h"
#include "module-ui/widgets/CConfigGridPage.h"

class CConfigureSetup : public CConfigMultiPageGridPage {
public:
    explicit CConfigureSetup(int port);
    ~CConfigureSetup() override;

    // "Configure" while the title is "Hierarchy". 1.
    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 0; }

    CGuiObjectGrid* getListGrid(int list) const
    {
        return list >= 0 && list < coupledlists::LISTS ? m_pGrids[list] : nullptr;
    }
    CGuiObject* getRow(int list, int slot) const;

private:
    CGuiObject* m_pHierarchy[coupledlists::HIERARCHY];
    CGuiObject* m_pInterface[coupledlists::INTERFACE];
    CGuiObject* m_pStructure[coupledlists::STRUCTURE];
    CGuiObject* m_pPayload[coupledlists::PAYLOAD];
    CGuiObject* m_pPattern[coupledlists::PATTERN];
    CGuiObjectGrid* m_pGrids[coupledlists::LISTS];
};
