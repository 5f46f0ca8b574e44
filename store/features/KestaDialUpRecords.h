// The dial-up profiles of the feature ports: the data card's (port 1005) and,
// its twin, the Bluetooth phone's (port 1004). Each is the port's network
// setup (store type 10101) whose content is the dial-up block, so that the
// port's network client, its dial-up tabs and the data card's scripts reach
// the block where they reach it on every port (getPtr_DialUp).
#pragma once

#include "store/iptools/KestaProfile_NetSetup.h"

template <int Port>
class CKestaDialUpStore : public CKestaProfile_NetSetup {
public:
    CKestaDialUpStore() : CKestaProfile_NetSetup(Port) {}

    // The stored form comes with the feature's records: until then a save
    // or a load fails (step 51).
    int isMxmlStore() override { return 0; }
    void* getStoreBuffPtr() override { return getPtr_DialUp(); }
};

class CKestaProfile_DialUp_Dcard : public CKestaDialUpStore<1005> {};
