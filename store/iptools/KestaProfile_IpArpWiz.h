// The ARP wizard's profile (store type 10104): one setup block, the range
// of subnet indexes it probes. Stored as the element "arpreq" under a
// root whose type is "arpsetup" and version "1.0"; a document of another
// type or version does not load.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpBlocks.h"

class CKestaProfile_IpArpWiz : public CKestaStore_Profile {
public:
    explicit CKestaProfile_IpArpWiz(int port);

    int getStoreType() override;
    // The setup block.
    void* getStoreBuffPtr() override;
    stIPC_ARPWIZ_setup* getPtr_Setup() { return &m_setup; }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override;
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; 0 whatever the element's writer says.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // "ARPWiz Test Setup" and "ARPWiz Test Setup Content Index"; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" heading only: the profile has no table in its report.
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    stIPC_ARPWIZ_setup m_setup;
};
