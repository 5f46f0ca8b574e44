// The shell's maker of page 31102 (platform-ui/shell/frame/KestaNeighbours.h).
#include "platform-ui/iptools/KestaDarAdaPage.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"

CMainPage* kestaNewDarAdaPage(const char* name, int port)
{
    return new CKestaDarAdaPage(name, port);
}
