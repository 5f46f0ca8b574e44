// The Interface sheets of the edition's manual setup pages: every signal
// setting of one port (DS1, DS3 or SONET) on a paged grid, from the rows'
// table (WexaConfigureRows.def). Rows and pages show while their engine
// objects are valid; the widgets write the engine themselves.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CWexaConfigureSetup : public CConfigMultiPageGridPage {
public:
    enum ESheet { kDs1, kDs3, kSonet };
    static constexpr int PAGES = 4;
    static constexpr int PAGE_ROWS = 28;
    static constexpr int PATTERN_ROWS = 28;

    ~CWexaConfigureSetup() override;

    // "Configure" while the title is "Hierarchy". 1.
    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 0; }

    int getPageCount() const { return m_nPages; }
    int getRowCount(int page) const { return page >= 0 && page < m_nPages ? m_nRows[page] : 0; }
    CGuiObject* getRow(int page, int slot) const;
    CGuiObjectGrid* getPageGrid(int page) const { return page >= 0 && page < m_nPages ? m_pGrids[page] : nullptr; }

protected:
    CWexaConfigureSetup(ESheet sheet, int port);

private:
    int m_nPages = 0;
    int m_nRows[PAGES] = {};
    CGuiObject* m_pRows[PAGES][PAGE_ROWS];
    CGuiObjectGrid* m_pGrids[PAGES] = {};
};

class CWexaDs1ConfigureSetup : public CWexaConfigureSetup {
public:
    explicit CWexaDs1ConfigureSetup(int port) : CWexaConfigureSetup(kDs1, port) {}
};

class CWexaDs3ConfigureSetup : public CWexaConfigureSetup {
public:
    explicit CWexaDs3ConfigureSetup(int port) : CWexaConfigureSetup(kDs3, port) {}
};

class CWexaSonetConfigureSetup : public CWexaConfigureSetup {
public:
    explicit CWexaSonetConfigureSetup(int port) : CWexaConfigureSetup(kSonet, port) {}
};
