// The hierarchy sheets: the operating mode, the network type, the OTN rate,
// mapping, scrambler and FEC, the SDH rate and the PDH high rate, for one
// direction (41501 transmit, 41502 receive) or coupled (41503). A row shows
// while its engine object is valid and its condition holds; a row of a
// block not built is left out. The naming (SDH or SONET) is read when the
// sheet is built and kept.
#pragma once

#include "module-ui/setup/CSignalSheet.h"

class CHierarchySetup : public CSignalSheet<9> {
public:
    CHierarchySetup(int port, bool receive);
};

class CCoupledHierarchySetup : public CSignalSheet<CHierarchySetup::SLOTS> {
public:
    explicit CCoupledHierarchySetup(int port);

    // The coupled rows of a port into slots[0..8]; the caller owns them
    // (a row of a block not built is null).
    static void populate(int port, CGuiObject** slots);
};
