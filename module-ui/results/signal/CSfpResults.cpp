/*
 * Fills a one-column grid with the rows that describe the plugged transceiver of one port. The
 * constructor picks the port's two visibility conditions, builds a row only where both its
 * condition and its result exist, and hands the whole array to the grid at the end. Rows 1 to 4
 * depend on the optical flag, rows 5 and 6 on the Pelk flag, and the heading on none. The
 * destructor closes the window before it frees the rows.
 */
#include "module-ui/results/signal/CSfpResults.h"

#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "module-ui/results/signal/CGuiSfpTransceiverResult.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// A row over a result and a condition of the port; empty when either is missing.
template <class TWidget, class TResult>
CGuiObject* row(CBoolParameter* condition, const char* label, TResult* result)
{
    if (!condition || !result)
        return nullptr;
    return new TWidget(condition, label, result, false);
}

}  // namespace

CSfpResults::CSfpResults(int port)
{
    // A port other than 1 becomes 0, so the table lookups below use only the indices 0 and 1.
    port = port == 1 ? 1 : 0;
    setVMargin(0);
    setHMargin(0);
    // Each slot holds this marker's address until it is assigned below, so the seven assignments
    // must cover all of ROWS; an absent row is stored as null, not left as the marker.
    for (CGuiObject*& r : m_ppRows)
        r = &CGuiObjectGrid::g_EvilParam;
    CBoolParameter* optical = ppParamRxOptical[port];
    CBoolParameter* pelk = ppParamRxOpticalPelk[port];
    m_ppRows[0] = new CGuiLabel(g_pOpticalStr, nullptr);
    m_ppRows[1] = row<CGuiUint8ArrayStrResult>(optical, g_pVendorStr, ppResultSdhSfpVendor[port]);
    m_ppRows[2] = row<CGuiUint8ArrayStrResult>(optical, g_pPartNumberStr, ppResultSdhSfpPN[port]);
    m_ppRows[3] = row<CGuiUint8ArrayStrResult>(optical, "Vendor Rev", ppResultSdhSfpVendorRev[port]);
    m_ppRows[4] = row<CGuiUint16Result>(optical, g_pWavelengthStr, ppResultSdhSfpWavelength[port]);
    m_ppRows[5] = row<CGuiUint32Result>(pelk, "Nominal Rate", ppResultSdhSfpNominalRate[port]);
    // Row 5 is null when its flag or result is missing, so the suffix is set only on a row that
    // was built.
    if (auto* rate = static_cast<CGuiResult*>(m_ppRows[5]))
        rate->setSuffix("Mbps");
    // This widget is constructed without the fourth argument that row() passes, so the two null
    // checks are repeated here.
    m_ppRows[6] = pelk && ppResultSdhSfpTransceiver[port]
                      ? new CGuiSfpTransceiverResult(pelk, "Transceiver", ppResultSdhSfpTransceiver[port])
                      : nullptr;
    for (CGuiObject* r : m_ppRows)
        if (r)
            r->setLabelWidth(LABEL_WIDTH);
    SetParameters(m_ppRows, ROWS, 1);
}

CSfpResults::~CSfpResults()
{
    // The rows' windows go first: a widget never outlives its window's object.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteSlots(m_ppRows);
}
