// The IP test pages' stock maker (frame/KestaNeighbours.h): the network
// discovery page. Nothing is made.
#include "platform-ui/shell/frame/KestaNeighbours.h"

CMainPage* kestaNewDarAdaPage(const char*, int)
{
    return nullptr;
}
