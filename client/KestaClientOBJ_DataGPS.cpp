#include "client/KestaClientOBJ_DataGPS.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaDataCardState.h"
#include "client/KestaNetClient.h"

#include <cstdio>
#include <new>

CKestaClientOBJ_DataGPS::CKestaClientOBJ_DataGPS() : CKestaClientOBJ_base(1005) {}

int CKestaClientOBJ_DataGPS::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    m_bEnabled = 1;
    m_lastDetect = CClientDueTime::now();
    m_interval = {};
    switchDeviceService();
    return 0;
}

int CKestaClientOBJ_DataGPS::enableDevice(int flag)
{
    m_bEnabled = flag ? 1 : 0;
    return m_bEnabled;
}

CKestaProfile_NetSetup* CKestaClientOBJ_DataGPS::getProfile_NetSetup()
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1005) : nullptr;
    return net ? net->getStoreOBJ_NetSetup() : nullptr;
}

int CKestaClientOBJ_DataGPS::isDetectNeeded()
{
    return CClientDueTime::isDue(CClientDueTime::plus(m_lastDetect, m_interval.tv_sec, m_interval.tv_usec)) ? 1 : 0;
}

int CKestaClientOBJ_DataGPS::detectDeviceStatus()
{
    m_lastDetect = CClientDueTime::now();
    m_interval = {m_status[1] ? 2 : 5, 0};
    if (m_bServiceRunning && !m_bEnabled && !m_status[1])
        switchDeviceService();
    return 0;
}

int CKestaClientOBJ_DataGPS::startDetector()
{
    if (!m_detector)
        m_detector.reset(new (std::nothrow) CKestaDataCardDetector);
    return m_detector ? 0 : -1;
}

int CKestaClientOBJ_DataGPS::stepDetection()
{
    if (!m_detector)
        return 0;
    if (m_detector->take(m_status)) {
        detectDeviceStatus();
        return 1;
    }
    // A detection under way or waiting to be taken refuses the request.
    if (isDetectNeeded())
        m_detector->request(datacard::dialUpOver());
    return 0;
}

int CKestaClientOBJ_DataGPS::switchDeviceService()
{
    return 0;
}

int CKestaClientOBJ_DataGPS::markFlagNetReDial(int flag, const qo_timeval* due)
{
    m_reDial.mark(flag, due);
    return 0;
}

int CKestaClientOBJ_DataGPS::isNeedNetReDial()
{
    return m_reDial.isNeeded();
}

int CKestaClientOBJ_DataGPS::genDialUpScripts(int port)
{
    char peer[300], chat[300], log[300];
    std::snprintf(peer, sizeof peer, "%s/usr/etc/ppp/peers/dial-%d", kesta_fakeroot, port);
    std::snprintf(chat, sizeof chat, "%s/usr/etc/ppp/dial-chat-%d", kesta_fakeroot, port);
    std::snprintf(log, sizeof log, "%s/var/log/pppd-dial-%d.log", kesta_fakeroot, port);
    return qospec_datagps_gendialup(m_status, peer, chat, log);
}
