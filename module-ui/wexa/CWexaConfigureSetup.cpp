#include "module-ui/wexa/CWexaConfigureSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/wexa/CWexaPatternSetup.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaSetupRows.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

using namespace wexa;
using namespace wexasetup;

namespace {

// The pattern page: the transmitter's rows, then the receiver's.
void patternRows(int port, CGuiObject** rows)
{
    CWexaTxPatternSetup::populate(port, rows);
    CWexaRxPatternSetup::populate(port, rows + CWexaPatternRows);
}

void structureRows(int port, CGuiObject** rows)
{
    CCoupledStructureSetup::populate(port, rows);
}

void payloadRows(int port, CGuiObject** rows)
{
    CCoupledPayloadSetup::populate(port, rows);
}

static_assert(CWexaConfigureSetup::PATTERN_ROWS == 2 * CWexaPatternRows, "both sides' pattern rows");
static_assert(CCoupledStructureSetup::SLOTS <= CWexaConfigureSetup::PAGE_ROWS &&
                  CCoupledPayloadSetup::SLOTS <= CWexaConfigureSetup::PAGE_ROWS,
              "a list fits its page");

}  // namespace

CWexaConfigureSetup::CWexaConfigureSetup(ESheet sheet, int port) : CConfigMultiPageGridPage(g_strWexaHierarchy)
{
    port = port == 1 ? 1 : 0;
    for (auto& page : m_pRows)
        for (CGuiObject*& row : page)
            row = nullptr;
    const auto add = [this](int page, CGuiObject* row) {
        m_pRows[page][m_nRows[page]++] = withoutPlaceholder(row);
        if (page + 1 > m_nPages)
            m_nPages = page + 1;
    };
    const auto addList = [this](int page, void (*populate)(int, CGuiObject**), int rows, int port) {
        populate(port, m_pRows[page]);
        for (int i = 0; i < rows; ++i)
            m_pRows[page][i] = withoutPlaceholder(m_pRows[page][i]);
        m_nRows[page] = rows;
        if (page + 1 > m_nPages)
            m_nPages = page + 1;
    };
#define CONF_ROW(Sheet, Page, Caption, Kind, First, Second, Names, Order, Condition) \
    if (sheet == Sheet)                                                              \
        add(Page, make##Kind(First[port], Second[port], SRowArgs{port, Caption, Names, Order, Condition[port]}));
#define CONF_LIST(Sheet, Page, Populate, Rows) \
    if (sheet == Sheet)                        \
        addList(Page, &Populate, Rows, port);
#include "module-ui/wexa/WexaConfigureRows.def"
#undef CONF_ROW
#undef CONF_LIST
    for (int page = 0; page < m_nPages; ++page) {
        m_pGrids[page] = new CGuiObjectGrid(m_pRows[page], m_nRows[page], 1, true);
        m_pGrids[page]->setVMargin(0);
        m_pGrids[page]->setHMargin(1);
    }
    m_grid.SetParameters(m_pGrids, m_nPages);
}

CWexaConfigureSetup::~CWexaConfigureSetup()
{
    // The windows first, then the widgets page by page, then the grids.
    destroyWindow(0);
    for (int page = 0; page < m_nPages; ++page)
        deleteRows(m_pRows[page], m_nRows[page]);
    deleteSlots(m_pGrids);
}

CGuiObject* CWexaConfigureSetup::getRow(int page, int slot) const
{
    return page >= 0 && page < m_nPages && slot >= 0 && slot < m_nRows[page] ? m_pRows[page][slot] : nullptr;
}

int CWexaConfigureSetup::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", "Configure");
    return 1;
}
