// The structure sheets: AU and VC mapping, bulk, the mapped tributary's
// rate and the channel at every level of the multiplex, for one direction
// (41521 transmit, 41522 receive) or coupled (41523). The naming (SDH or
// SONET) is read when the sheet is built and kept.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CStructureSetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = 15;

    CStructureSetup(int port, bool rx);
    ~CStructureSetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};

class CCoupledStructureSetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = CStructureSetup::SLOTS;

    explicit CCoupledStructureSetup(int port);
    ~CCoupledStructureSetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    // The coupled rows of a port into slots[0..14]; the caller owns them.
    static void populate(int port, CGuiObject** slots);

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};

namespace structuresetup {
extern const char* const AuString[2];
extern const char* const VcStringSdh[7];
extern const char* const VcStringSonet[7];
extern const char* const VcShortStringSdh[7];
extern const char* const PdhHiRateString[6];
extern const char* const DsnHiRateString[6];
}  // namespace structuresetup
