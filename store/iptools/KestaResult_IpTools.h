// The base of every IP test result: it owns one network-status object and
// stores it as the result's environment sections, so that a saved test
// records how its port was set up and connected when it ran. The object is
// made on first need (getNetStatOBJ(1) before a save, onLoadBegin before a
// load) and dropped by the clean-up; without one the environment hooks
// write and read nothing and succeed.
#pragma once

#include "store/KestaStore_Result.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <memory>

class CKestaResult_IpTools : public CKestaStore_Result {
public:
    explicit CKestaResult_IpTools(int port);
    ~CKestaResult_IpTools() override;

    // A new status object of the kind the result's port needs, neither
    // cleared nor attached (operator new: it throws when memory is out).
    virtual CKestaResult_NetStat* allocNetStatOBJ();
    // The attached object; with create and none attached, a new one
    // attached and cleared. Null without one.
    CKestaResult_NetStat* getNetStatOBJ(int create);

    // Drops the status object, then the base's clean-up.
    int onCleanOBJMembers() override;
    // The base's, then a status object to load into when there is none.
    int onLoadBegin(const char* name) override;

    // Forwarded to the status object; 0.
    int onLoadImpl_envsetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_envresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_envsetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_envresult(mxml_node_t* data, const char* name) override;
    int onDumpImpl_index_envsetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_envresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_envsetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_envresult(FILE* out, const char* anchor) override;

private:
    std::unique_ptr<CKestaResult_NetStat> m_pNetStat;
};

// A result of a port whose network status is of its own kind (the
// management port's, a WiFi port's): the result Base, its status a NetStat.
template <class Base, class NetStat>
class CKestaResult_IpOnPort : public Base {
public:
    using Base::Base;
    CKestaResult_NetStat* allocNetStatOBJ() override { return new NetStat(this->getStorePortID()); }
};
