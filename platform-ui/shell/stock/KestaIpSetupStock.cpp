// The IP network setup pages' stock makers (frame/KestaNeighbours.h): the
// companion connection page and the address-conflict dialogs. Nothing is
// made. The IP tools page's maker is platform-ui/iptools' own.
#include "platform-ui/shell/frame/KestaNeighbours.h"

CMainPage* kestaNewPlexaEZConnPage(const char*)
{
    return nullptr;
}

CDialog* kestaNewIpConflictDialog(const char*, int, const stIPC_IPV4_conflict*, CWnd*)
{
    return nullptr;
}

CDialog* kestaNewIpConflictDialog6(const char*, int, const unsigned char*, CWnd*)
{
    return nullptr;
}

int kestaIpConflictDialogPort()
{
    return 0;
}
