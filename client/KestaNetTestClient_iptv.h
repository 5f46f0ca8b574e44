// The IPTV test sub-client of a network port: the probe and analysis
// profiles and results, the results filled from the analyser's reports.
#pragma once

#include "client/KestaClientOBJ_base.h"

class CKestaNetTestClient_iptv : public CKestaClientOBJ_base {
public:
    explicit CKestaNetTestClient_iptv(int port) : CKestaClientOBJ_base(port) {}
    ~CKestaNetTestClient_iptv() override;

    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    // 20400 (7,684 bytes) to the probe result, 20401 (10,072) to the
    // analysis result, of the own port. 0.
    int addDataReport(int port, int type, const void* data, int size) override;

    CStoreOBJ_base* getProfileOBJ_probe() { return m_pProfProbe; }
    CStoreOBJ_base* getProfileOBJ_analys() { return m_pProfAnalys; }
    CStoreOBJ_base* getResultOBJ_probe() { return m_pRetProbe; }
    CStoreOBJ_base* getResultOBJ_analys() { return m_pRetAnalys; }

private:
    CStoreOBJ_base* m_pProfProbe = nullptr;
    CStoreOBJ_base* m_pProfAnalys = nullptr;
    CStoreOBJ_base* m_pRetProbe = nullptr;
    CStoreOBJ_base* m_pRetAnalys = nullptr;
};
