// CKestaClientStore_base: the platform's base of store clients, with one
// more question its subclasses answer.
#pragma once

#include "client/ClientStore_base.h"

class CKestaClientStore_base : public CClientStore_base {
public:
    explicit CKestaClientStore_base(CStoreOBJ_base* store) : CClientStore_base(store) {}

    // 0 with a cleared address.
    virtual int isToFromServer(int port, int type, sockaddr_in* address);
};
