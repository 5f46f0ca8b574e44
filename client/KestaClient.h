// CKestaClient: the root client of the platform, which the result saving
// asks for the blocks it stores with every result. Only these two questions
// are declared here; the platform frame creates the object.
#pragma once

class CKestaClient {
public:
    virtual ~CKestaClient() = default;

    // The OEM information block (when, on which unit, with which software)
    // for a result of the port and store type: its address and size in the
    // outputs (either may be null); 0 when one is given.
    virtual int getResult_oeminfo(int port, int type, void** block, int* size);
    // The advanced-save information block of the port and type; 0 when one
    // is given.
    virtual int getResult_advinfo(int port, int type, void** block, int* size);
};

// The root client; null until the platform frame has made it.
extern CKestaClient* g_pKestaClient;
