// The signal-setup sheets the page factory makes by class name: hierarchy
// (41501-41503), interface (41511-41513), structure (41521-41523), payload
// (41531-41533), pattern (41541-41543) and the structure diagrams
// (41544-41546).
#pragma once

class CMainPage;

namespace signalsetup {
// The page for a factory row's class, port and flag (the receive flag of a
// direction's sheet); null for a class of another family.
CMainPage* makeSheetPage(const char* className, int port, int flag);
}  // namespace signalsetup
