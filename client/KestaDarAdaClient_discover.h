// The network discovery's sub-client: hands the discovery reports (20120)
// and the Ethernet status the discovery asks for first (20103) to its
// result.
#pragma once

#include "client/KestaClientOBJ_base.h"

class CKestaResult_DarAdaDisc;

class CKestaDarAdaClient_discover : public CKestaClientOBJ_base {
public:
    explicit CKestaDarAdaClient_discover(int port) : CKestaClientOBJ_base(port) {}

    // 20120 of more than 115 bytes, 20103 of at least 28, of the own port. 0.
    int addDataReport(int port, int type, const void* data, int size) override;
    CStoreOBJ_base* allocProfileStore() override;
    CStoreOBJ_base* allocResultStore() override;

    // The result's first word is 4 (in progress).
    virtual int isNwDiscoverRunning();

    int cleanTestResult();

private:
    CKestaResult_DarAdaDisc* discoverResult();
};
