// CSignalSetup: the Signal tab of the setup page: the port's configured
// signal as summary boxes joined by arrows, one column per direction under
// the TX and RX headings, or one coupled column while the directions are
// coupled; the layout follows the coupled flag at the next refresh. A box
// opens its layer's sheet. Busy while a heading's copy runs.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"

class CTxRxLabel;

class CSignalSetup : public CGuiObjectGrid {
public:
    static constexpr int SEPARATE = 20;
    static constexpr int COUPLED = 10;

    explicit CSignalSetup(int port);
    ~CSignalSetup() override;

    int onCreateChild() override;
    void updateData() override;
    bool isBusy() override;

    int getPort() const { return m_nPort; }
    bool isCoupledShown() const { return m_bCoupled; }
    CGuiObject* getSeparate(int slot) const { return slot >= 0 && slot < SEPARATE ? m_pSeparate[slot] : nullptr; }
    CGuiObject* getCoupled(int slot) const { return slot >= 0 && slot < COUPLED ? m_pCoupled[slot] : nullptr; }

private:
    void showList(bool coupled);

    int m_nPort;
    CGuiObject* m_pSeparate[SEPARATE];
    CGuiObject* m_pCoupled[COUPLED];
    CTxRxLabel* m_pHeadings[2];
    bool m_bCoupled = false;
};
