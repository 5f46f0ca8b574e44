// The shell's makers of page 32104 and the address-conflict dialogs
// (platform-ui/shell/frame/KestaNeighbours.h).
#include "platform-ui/iptools/KestaIpConflictDialog.h"
#include "platform-ui/iptools/KestaPlexaEZConnPage.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"

#include <new>

CMainPage* kestaNewPlexaEZConnPage(const char* name)
{
    return new (std::nothrow) CKestaPlexaEZConnPage(name);
}

CDialog* kestaNewIpConflictDialog(const char* title, int port, const stIPC_IPV4_conflict* conflict, CWnd* owner)
{
    return new (std::nothrow) CKestaIpConflictDialog(title, port, conflict, owner);
}

CDialog* kestaNewIpConflictDialog6(const char* title, int port, const unsigned char* conflict, CWnd* owner)
{
    return new (std::nothrow) CKestaIpConflictDialog(title, port, conflict, owner);
}

int kestaIpConflictDialogPort(int kind)
{
    return CKestaIpConflictDialog::portOf(kind);
}
