// The dial-up profiles of the feature ports: the data card's (port 1005) and,
// its twin, the Bluetooth phone's (port 1004). Each is the port's network
// setup (store type 10101) whose content is the dial-up block, so that the
// port's network client, its dial-up tabs and the data card's scripts reach
// the block where they reach it on every port (getPtr_DialUp). Only that
// block is stored, as one element under the root "data" whose "type" the
// profile sets to a text of its own (KestaDialUpXml.h); the documents hold
// the password, sealed, and are private to their owner. Their report is the
// bare page of a profile: the block is not shown.
#pragma once

#include "store/iptools/KestaProfile_NetSetup.h"

template <int Port>
class CKestaDialUpStore : public CKestaProfile_NetSetup {
public:
    CKestaDialUpStore() : CKestaProfile_NetSetup(Port) {}

    int isMxmlStore() override { return 1; }
    void* getStoreBuffPtr() override { return getPtr_DialUp(); }
    int getDocTitle(char* out) override { return CKestaStore_Profile::getDocTitle(out); }
    int getDocIndexTitle(char* out) override { return CKestaStore_Profile::getDocIndexTitle(out); }
    int onDumpImpl_body(FILE*, const char*) override { return 0; }
};

class CKestaProfile_DialUp_Dcard : public CKestaDialUpStore<1005> {
public:
    // A fresh profile's values (kestainit_dcarddialup_setting); 0.
    int onInitImpl() override;
    // A DNS server left 0 becomes its default; 0.
    int onRegOBJMembers() override;
    // -1, the block unchanged, for a document of another type than
    // "ccarddial-setup" or version than "1.0", or without "datacarddial".
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1 when the element cannot be written.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};
