// The IP network setup pages' stock makers (frame/KestaNeighbours.h): none
// left; the companion connection page, the address-conflict dialogs and the
// IP tools page are platform-ui/iptools' own.
#include "platform-ui/shell/frame/KestaNeighbours.h"
