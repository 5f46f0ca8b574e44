// CKestaClientOBJ_DataGPS: the data card and GPS client (port 1005): the
// device status that detection fills, when the next detection is due, the
// re-dial flag, and the dial-up scripts of port 1005. A program that looks
// for the card starts the detector, whose worker then runs each due
// detection (stepDetection). Log area DATAGPSOBJ_DBGLEVEL. User-interface
// thread only.
#pragma once

#include "client/ClientDueTime.h"
#include "client/KestaClientOBJ_base.h"
#include "client/KestaDataCard.h"
#include "client/KestaDataCardDetector.h"

#include <memory>

class CKestaProfile_NetSetup;

class CKestaClientOBJ_DataGPS : public CKestaClientOBJ_base {
public:
    CKestaClientOBJ_DataGPS();

    int onInitOBJ(const void* init) override;

    int isDeviceEnabled() const { return m_bEnabled; }
    int enableDevice(int flag);
    int isServiceRunning() const { return m_bServiceRunning; }
    int isDeviceExist() const { return m_status[0] != 0; }
    int isDatacardExist() const { return m_status[0] != 0; }
    int isGPSExist() const { return 0; }
    int32_t* getDeviceStatus() { return m_status; }
    CKestaProfile_NetSetup* getProfile_NetSetup();

    int isDetectNeeded();
    // Schedules the next detection: 2 s with a card, else 5 s.
    int detectDeviceStatus();
    // The detection's worker, from now until the client goes (0; -1 when
    // it cannot be made).
    int startDetector();
    int isDetectorStarted() const { return m_detector ? 1 : 0; }
    // With the detector: a finished detection's status becomes the device
    // status and the next one is scheduled (1: the status is new), else a
    // due detection is handed to the worker (0). 0 without the detector.
    int stepDetection();
    // Switches the data-card service: nothing here.
    virtual int switchDeviceService();
    int markFlagNetReDial(int flag, const qo_timeval* due);
    int isNeedNetReDial();
    // The scripts of the port under the root prefix: what
    // qospec_datagps_gendialup answers.
    int genDialUpScripts(int port);

private:
    int32_t m_bEnabled = 0;
    int32_t m_bServiceRunning = 0;
    qo_timeval m_lastDetect = {};
    qo_timeval m_interval = {};
    int32_t m_status[KESTA_DCARD_STATUS_WORDS] = {};
    SClientDueFlag m_reDial;
    std::unique_ptr<CKestaDataCardDetector> m_detector;
};
