// An IP test's result, for each kind of IpResultKinds.h: the setup that ran,
// the result part (the daemon's last report copied whole into a block, or
// the ARP wizard's table) and, through the IP test result base, the port's
// network status. Stored as the kind's setup and result elements after the
// environment sections; a section that does not read leaves what was read
// and the document still loads, but for a kind whose form is strict.
#pragma once

#include "store/iptools/IpResultKinds.h"
#include "store/iptools/KestaResult_IpTools.h"

template <class Kind>
class CKestaResult_IpTest : public CKestaResult_IpTools {
public:
    using Setup = typename Kind::Setup;
    using Result = typename Kind::Result;

    explicit CKestaResult_IpTest(int port) : CKestaResult_IpTools(port) {}

    int getStoreType() override { return Kind::kResultType; }
    // The result block, never the setup copy; the base's (null) where the
    // kind's result part is none.
    void* getStoreBuffPtr() override;
    Setup* getPtr_Setup() { return &m_setup; }
    Result* getPtr_Result() { return &m_result; }

    int onCleanOBJMembers() override;
    // A whole setup block into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // The kind's result heading, or the base's title for a kind without
    // one, and its result index title; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

private:
    Setup m_setup;
    Result m_result;
};

#define IP_RESULT_KIND(Kind, ...) extern template class CKestaResult_IpTest<Kind>;
#include "store/iptools/IpResultKinds.def"
#undef IP_RESULT_KIND
