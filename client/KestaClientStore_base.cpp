#include "client/KestaClientStore_base.h"

#include <cstring>

int CKestaClientStore_base::isToFromServer(int, int, sockaddr_in* address)
{
    if (address)
        std::memset(address, 0, sizeof *address);
    return 0;
}
