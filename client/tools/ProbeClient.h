// The root client of ipc-probe and the client's tests: the platform's, with
// a store manager that makes the network records, and the outcome of the
// unit identity's query kept.
#pragma once

#include "client/KestaClient.h"

class CProbeClient : public CKestaClient {
public:
    CKestaStoreManager* allocStoreManager() override;
    int onInitOptionOBJ() override;

    // What onInitOptionOBJ answered: 0 the engine daemon's about block.
    int m_iOptionResult = -2;
};
