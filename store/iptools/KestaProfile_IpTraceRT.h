// The trace-route test's profile (store type 10103): one setup block, the payload
// of the test's command 10115. Stored as the element "tracesetup" under a
// root whose type is "tracesetup" and version "1.0"; a document of another
// type or version does not load.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpBlocks.h"

class CKestaProfile_IpTraceRT : public CKestaStore_Profile {
public:
    explicit CKestaProfile_IpTraceRT(int port);

    int getStoreType() override;
    // The setup block.
    void* getStoreBuffPtr() override;
    stIPC_TRACERT_setup* getPtr_Setup() { return &m_setup; }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override;
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; 0 whatever the element's writer says.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // "Trace Route Test Setup" and "Trace Route Test Setup Content Index"; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" section: its heading and the setup table.
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    stIPC_TRACERT_setup m_setup;
};
