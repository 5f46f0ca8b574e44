// The pages and dialogs of the IP network setup and IP test pages that the
// shell opens. Their subsystems define these makers; until they do, their
// stock sources (stock/KestaIpSetupStock.cpp, stock/KestaIpTestsStock.cpp)
// make none. A program links either a feature's stock source or its own
// definitions, never both (platform-ui/README.md).
#pragma once

#include <cstdint>

class CDialog;
class CMainPage;
class CWnd;
struct stIPC_IPV4_conflict;

// CKestaMiscIpToolsPage(name, tab).
CMainPage* kestaNewMiscIpToolsPage(const char* name, int tab);
// CKestaPlexaEZConnPage(name).
CMainPage* kestaNewPlexaEZConnPage(const char* name);
// CKestaDarAdaPage(name, port).
CMainPage* kestaNewDarAdaPage(const char* name, int port);
// CKestaIpConflictDialog(title, port, conflict, owner) for an IPv4 conflict,
// and for the 76-byte IPv6 conflict record; the dialog ends with 5 for its
// second choice.
CDialog* kestaNewIpConflictDialog(const char* title, int port, const stIPC_IPV4_conflict* conflict, CWnd* owner);
CDialog* kestaNewIpConflictDialog6(const char* title, int port, const unsigned char* conflict, CWnd* owner);
// The port of the last conflict dialog of a kind (each kind keeps its own,
// so that an IPv4 answer never goes to the port of an IPv6 dialog).
constexpr int KESTA_IPCONFLICT_IPV4 = 4;
constexpr int KESTA_IPCONFLICT_IPV6 = 6;
int kestaIpConflictDialogPort(int kind);
