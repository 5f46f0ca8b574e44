/*
 * Builds the port's signal as two complete widget lists, one with a column per direction and one
 * coupled, and shows one of them at a time. Both lists live as long as the tab, so a change of the
 * coupled flag swaps windows, not widgets. updateData compares the flag with m_bCoupled, which
 * records the list on display, and calls showList when they differ.
 */
#include "module-ui/setup/CSignalSetup.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CGuiSpacer.h"
#include "module-ui/setup/CHierarchyBox.h"
#include "module-ui/setup/CInterfaceBox.h"
#include "module-ui/setup/CPatternBox.h"
#include "module-ui/setup/CPayloadBox.h"
#include "module-ui/setup/CSignalHeadings.h"
#include "module-ui/setup/CStructureBox.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"

namespace {

constexpr bool kUp = true, kDown = false;

}  // namespace

// A port other than 1 becomes 0, so the index into the per-port parameter arrays is 0 or 1.
CSignalSetup::CSignalSetup(int port) : m_nPort(port == 1 ? 1 : 0)
{
    const int p = m_nPort;
    CBoolParameter* txNormal = ppParamTxNormalMode[p];
    // The pattern boxes and their arrows come with the pattern test's objects.
    const bool rxPattern = ppParamRxPrbsPatt[p] != nullptr, txPattern = ppParamTxPrbsPatt[p] != nullptr;
    using signalsetup::makeIf;
    signalsetup::fillPlaceholders(m_pSeparate, SEPARATE);
    signalsetup::fillPlaceholders(m_pCoupled, COUPLED);
    // m_pHeadings only aliases slots 0 and 1 of the separate list; that list owns and deletes the
    // headings.
    m_pHeadings[0] = new CTxRxLabel(p, "TX");
    m_pHeadings[1] = new CTxRxLabel(p, "RX");
    // Filled row by row for two columns: even slots lie under TX, odd ones under RX. Slots 10 and
    // 11, the structure boxes, form the sixth row. Inserting a single widget would move those
    // after it to the other column.
    CGuiObject* const separate[SEPARATE] = {
        m_pHeadings[0],
        m_pHeadings[1],
        new CHierarchyBox(p, false),
        new CHierarchyBox(p, true),
        new CGuiSpacer(kUp, txNormal),
        new CGuiSpacer(kDown, nullptr),
        new CInterfaceTxBox(p, txNormal),
        new CInterfaceRxBox(p),
        new CGuiSpacer(kUp, txNormal),
        new CGuiSpacer(kDown, nullptr),
        new CStructureBox(p, false, txNormal),
        new CStructureBox(p, true, nullptr),
        new CGuiSpacer(kUp, txNormal),
        new CGuiSpacer(kDown, nullptr),
        new CPayloadBox(p, false, txNormal),
        new CPayloadBox(p, true, nullptr),
        makeIf<CGuiSpacer>(txPattern, kUp, txNormal),
        makeIf<CGuiSpacer>(rxPattern, kDown, static_cast<CBoolParameter*>(nullptr)),
        makeIf<CPatternBox>(txPattern, p, false, ppParamTxPrbs[p]),
        makeIf<CPatternBox>(rxPattern, p, true, static_cast<CBoolParameter*>(nullptr)),
    };
    CGuiObject* const coupled[COUPLED] = {
        new CCoupledLabel(p, "Coupled"),
        new CCoupledHierarchyBox(p),
        new CGuiSpacer(kUp, nullptr),
        new CInterfaceCoupledBox(p),
        new CGuiSpacer(kUp, nullptr),
        new CCoupledStructureBox(p),
        new CGuiSpacer(kUp, nullptr),
        new CCoupledPayloadBox(p),
        makeIf<CGuiSpacer>(rxPattern && txPattern, kUp, static_cast<CBoolParameter*>(nullptr)),
        makeIf<CCoupledPatternBox>(rxPattern && txPattern, p),
    };
    for (int i = 0; i < SEPARATE; ++i)
        m_pSeparate[i] = separate[i];
    for (int i = 0; i < COUPLED; ++i)
        m_pCoupled[i] = coupled[i];
    m_bCoupled = signalsetup::flag(ppParamCoupled, p);
    showList(m_bCoupled);
}

CSignalSetup::~CSignalSetup()
{
    // Windows first; then the widgets, the separate list first. A heading's
    // destructor waits for its copy.
    destroyWindow(0);
    signalsetup::deleteRows(m_pSeparate, SEPARATE);
    signalsetup::deleteRows(m_pCoupled, COUPLED);
}

// The last argument is the column count: 20 slots in two columns and 10 slots in one both make ten
// rows.
void CSignalSetup::showList(bool coupled)
{
    if (coupled)
        SetParameters(m_pCoupled, COUPLED, 1);
    else
        SetParameters(m_pSeparate, SEPARATE, 2);
}

int CSignalSetup::onCreateChild()
{
    CGuiObjectGrid::onCreateChild();
    return 0;
}

void CSignalSetup::updateData()
{
    const bool coupled = signalsetup::flag(ppParamCoupled, m_nPort);
    if (coupled != m_bCoupled) {
        m_bCoupled = coupled;
        // The windows go while the grid still holds the list they belong to; then the other list
        // takes its place.
        destroyChildWindows();
        showList(coupled);
    }
    CGuiObjectGrid::updateData();
}

bool CSignalSetup::isBusy()
{
    // Both headings, whichever list is shown: a copy may end after the switch.
    return m_pHeadings[0]->isBusy() || m_pHeadings[1]->isBusy();
}
