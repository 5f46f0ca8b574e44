// The network discovery's profile (store type 10110, on any port): one
// setup block, the subnet range and the phases to run. Stored as the
// element "nwdiscsetup" under a root whose type is "daradadiscsetup" and
// version "1.0"; a document of another type or version does not load. It
// has no document title of its own: its report carries the store's.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpBlocks.h"

class CKestaProfile_DarAdaDisc : public CKestaStore_Profile {
public:
    explicit CKestaProfile_DarAdaDisc(int port);

    int getStoreType() override;
    // The setup block.
    void* getStoreBuffPtr() override;
    stIPC_NWDISC_setup* getPtr_Setup() { return &m_setup; }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override;
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; 0 whatever the element's writer says.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // "DarAda Discovery Test Setup Content Index"; 0.
    int getDocIndexTitle(char* out) override;
    // The "meassetup" section: its heading, the setup table without a
    // network (both addresses "0.0.0.0") and the method line.
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    stIPC_NWDISC_setup m_setup;
};
