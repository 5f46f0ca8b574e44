// The VoIP test sub-client of a network port: the check, client, partner
// (Hadrel) and IP-phone profiles and the five results, the results filled
// whole from the VoIP daemon's reports.
#pragma once

#include "client/KestaClientOBJ_base.h"

class CKestaNetTestClient_voip : public CKestaClientOBJ_base {
public:
    explicit CKestaNetTestClient_voip(int port) : CKestaClientOBJ_base(port) {}
    ~CKestaNetTestClient_voip() override;

    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    // 20300 to 20302 (1,452 bytes) and 20303 (39,976) of the own port: 0
    // when taken, else -1.
    int addDataReport(int port, int type, const void* data, int size) override;

    // Ends any left-over "voip-engine" process of this user, then answers 0
    // always: callers go on as if none were running.
    virtual int isVoipEngineRunning();

    CStoreOBJ_base* getProfileOBJ_check() { return m_pStores[kProfCheck]; }
    CStoreOBJ_base* getProfileOBJ_client() { return m_pStores[kProfClient]; }
    CStoreOBJ_base* getProfileOBJ_hadrel() { return m_pStores[kProfHadrel]; }
    CStoreOBJ_base* getProfileOBJ_ipphone() { return m_pStores[kProfIpPhone]; }
    CStoreOBJ_base* getResultOBJ_check() { return m_pStores[kRetCheck]; }
    CStoreOBJ_base* getResultOBJ_client() { return m_pStores[kRetClient]; }
    CStoreOBJ_base* getResultOBJ_hadrel() { return m_pStores[kRetHadrel]; }
    CStoreOBJ_base* getResultOBJ_ipphone() { return m_pStores[kRetIpPhone]; }
    CStoreOBJ_base* getResultOBJ_server() { return m_pStores[kRetServer]; }

    // The program name the engine check looks for.
    static const char* g_szVoipEngineName;

private:
    // Results first: they are deleted before the profiles.
    enum {
        kRetCheck,
        kRetClient,
        kRetHadrel,
        kRetIpPhone,
        kRetServer,
        kProfCheck,
        kProfClient,
        kProfHadrel,
        kProfIpPhone,
        kStores
    };
    CStoreOBJ_base* m_pStores[kStores] = {};
};
