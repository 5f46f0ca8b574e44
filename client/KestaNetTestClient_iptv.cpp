/*
 * Keeps four store objects beside those of the base class and passes each IPTV report to the
 * result it belongs to. onInitOBJ has to run before reports arrive, since until then the result
 * pointers are null and reports are dropped.
 */
#include "client/KestaNetTestClient_iptv.h"

#include "store/KestaFeatureRecords.h"

CKestaNetTestClient_iptv::~CKestaNetTestClient_iptv()
{
    // Within a destructor this call stays with this class's onCleanOBJ, even for a derived object.
    onCleanOBJ();
}

int CKestaNetTestClient_iptv::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    const int port = getPortID();
    // Stores already held are kept, so a second init neither leaks nor replaces them.
    if (!m_pProfProbe)
        m_pProfProbe = allocStoreOf(port, 10400);
    if (!m_pProfAnalys)
        m_pProfAnalys = allocStoreOf(port, 10401);
    if (!m_pRetProbe)
        m_pRetProbe = allocStoreOf(port, 12400);
    if (!m_pRetAnalys)
        m_pRetAnalys = allocStoreOf(port, 12401);
    return 0;
}

int CKestaNetTestClient_iptv::onCleanOBJ()
{
    cleanStoreOBJ(&m_pRetProbe);
    cleanStoreOBJ(&m_pRetAnalys);
    cleanStoreOBJ(&m_pProfProbe);
    cleanStoreOBJ(&m_pProfAnalys);
    return CKestaClientOBJ_base::onCleanOBJ();
}

int CKestaNetTestClient_iptv::addDataReport(int port, int type, const void* data, int size)
{
    if (port != getPortID() || !data)
        return 0;
    // The cast gives null for an absent store or one of another class, and the report is then
    // ignored.
    if (type == 20400 && size >= KESTA_IPTV_PROBE_REPORT_SIZE)
        if (auto* probe = dynamic_cast<CKestaResult_IpIPTV_Probe*>(m_pRetProbe))
            probe->addProbeReport(data, size);
    if (type == 20401 && size >= KESTA_IPTV_ANALYS_REPORT_SIZE)
        if (auto* analys = dynamic_cast<CKestaResult_IpIPTV_Analys*>(m_pRetAnalys))
            analys->addAnalysReport(data, size);
    return 0;
}
