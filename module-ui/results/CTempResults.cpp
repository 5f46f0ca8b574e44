/*
 * Lays out a heading and three sensor readings as a one-column grid over a member array. The
 * constructor fills the array before handing it to the grid, and the destructor closes the window
 * before deleting the rows.
 */
#include "module-ui/results/CTempResults.h"

#include "engine/blocks/section/SohRxMeasure.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// The sensors of the temperature result, by element.
const char* const kSensors[] = {"2.5G SERDES", "2.5G SFP", "FX20"};

}  // namespace

CTempResults::CTempResults(int port)
{
    port = port == 1 ? 1 : 0;
    for (CGuiObject*& row : m_ppRows)
        row = &CGuiObjectGrid::g_EvilParam;
    CUint8ArrayResult* temperature = ppResultTemp[port];
    m_ppRows[0] = new CGuiLabel(g_pTemperatureStr, nullptr);
    // Row 0 is the heading, so element i lands in row i + 1: element 2, "FX20", is row 3. Without
    // a result these rows are null, which is why the width loop tests each one.
    for (unsigned i = 0; i < 3; ++i)
        m_ppRows[i + 1] =
            temperature ? new CGuiUint8InArrayResult(nullptr, kSensors[i], temperature, i, false) : nullptr;
    for (CGuiObject* row : m_ppRows)
        if (row)
            row->setLabelWidth(LABEL_WIDTH);
    setVMargin(0);
    setHMargin(0);
    SetParameters(m_ppRows, ROWS, 1);
}

CTempResults::~CTempResults()
{
    // The rows' windows go first: a widget never outlives its window's object.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_ppRows);
}
