// The shell's maker of page 31101 (platform-ui/shell/frame/KestaNeighbours.h).
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"

CMainPage* kestaNewMiscIpToolsPage(const char* name, int port)
{
    return new CKestaMiscIpToolsPage(name, port);
}
