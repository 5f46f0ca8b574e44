// CKestaClientOBJ_base: the base of every client object of the platform tree
// (the root, the network clients, their test sub-clients, the chassis and
// feature clients): a client that may own one profile and one result store
// object, made on initialisation by its factories.
#pragma once

#include "client/ClientOBJ_base.h"

class CKestaClientOBJ_base : public CClientOBJ_base {
public:
    explicit CKestaClientOBJ_base(int port) : CClientOBJ_base(port) {}
    // Deletes store objects an owner left uncleaned.
    ~CKestaClientOBJ_base() override;

    CStoreOBJ_base* getProfileOBJ() override { return m_pProfileOBJ; }
    CStoreOBJ_base* getResultOBJ() override { return m_pResultOBJ; }
    // Makes each missing store object through its factory.
    int onInitOBJ(const void* init) override;
    // Cleans up and deletes both.
    int onCleanOBJ() override;

    // The data buffers of the two objects, or null.
    virtual void* getMeasSetupPtr();
    virtual void* getMeasResultPtr();
    // Cleans up the result object's contents; nothing without one. 0.
    virtual int onResetResult();
    // Factories; none in the base.
    virtual CStoreOBJ_base* allocProfileStore();
    virtual CStoreOBJ_base* allocResultStore();

    // onResetResult; 0.
    int resetResult();

protected:
    // The platform store manager's object of the pair, owned by the caller;
    // none without a manager.
    static CStoreOBJ_base* allocStoreOf(int port, int type);

    CStoreOBJ_base* m_pProfileOBJ = nullptr;
    CStoreOBJ_base* m_pResultOBJ = nullptr;
};
