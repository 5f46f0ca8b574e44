// The hierarchy sheets: the operating mode, the network type, the OTN rate,
// mapping, scrambler and FEC, the SDH rate and the PDH high rate, for one
// direction (41501 transmit, 41502 receive) or coupled (41503). A row shows
// while its engine object is valid and its condition holds; a row of a
// block not built is left out. The naming (SDH or SONET) is read when the
// sheet is built and kept.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CHierarchySetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = 9;

    CHierarchySetup(int port, bool receive);
    ~CHierarchySetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};

class CCoupledHierarchySetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = CHierarchySetup::SLOTS;

    explicit CCoupledHierarchySetup(int port);
    ~CCoupledHierarchySetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    // The coupled rows of a port into slots[0..8]; the caller owns them
    // (a row of a block not built is null).
    static void populate(int port, CGuiObject** slots);

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};
