// The structure sheets: AU and VC mapping, bulk, the mapped tributary's
// rate and the channel at every level of the multiplex, for one direction
// (41521 transmit, 41522 receive) or coupled (41523). The naming (SDH or
// SONET) is read when the sheet is built and kept.
#pragma once

#include "module-ui/setup/CSignalSheet.h"

class CStructureSetup : public CSignalSheet<15> {
public:
    CStructureSetup(int port, bool rx);
};

class CCoupledStructureSetup : public CSignalSheet<CStructureSetup::SLOTS> {
public:
    explicit CCoupledStructureSetup(int port);

    // The coupled rows of a port into slots[0..14]; the caller owns them.
    static void populate(int port, CGuiObject** slots);
};

namespace structuresetup {
extern const char* const AuString[2];
extern const char* const VcStringSdh[7];
extern const char* const VcStringSonet[7];
extern const char* const VcShortStringSdh[7];
extern const char* const PdhHiRateString[6];
extern const char* const DsnHiRateString[6];
}  // namespace structuresetup
