// The memory of one VoIP measurement: the units of a test, the merged newest
// report, its times, the current mode's events and the phone's states, and
// the formatting of every report into the mode's result record. Units come
// on the engine's parser thread, the rest on the user-interface thread; one
// lock guards every operation, and readers copy out under it.
#pragma once

#include "platform-ui/voip/VoipRecords.h"

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

class CKestaNetTestClient_voip;

struct sVOIPTestTime {
    int32_t time = 0;                          // seconds since 1970
    int32_t hour = 0, minute = 0, second = 0;  // of that time, UTC
};
void getcurrentTime(sVOIPTestTime* out);

// The clock of the test times, the events and the elapsed time shown; null
// puts back the system's. Tests set their own.
using VoipClock = time_t (*)();
void setVoipClock(VoipClock clock);
time_t voipNow();

// Which table getStatusMeans reads (eQUOR_VOIP_RESULT_STATUS_TYPE).
enum eQUOR_VOIP_RESULT_STATUS_TYPE {
    eVoipStatusText = 0,
    eVoipModeStatusText = 1,
    eVoipCheckText = 2,
    eVoipEventText = 3
};

class CVoipResultManager {
public:
    static constexpr int kMaxUnits = 1024;

    // The port's records are taken from its VoIP sub-client once, here.
    CVoipResultManager(int portId, CKestaNetTestClient_voip* voipClient);
    virtual ~CVoipResultManager();
    CVoipResultManager(const CVoipResultManager&) = delete;
    CVoipResultManager& operator=(const CVoipResultManager&) = delete;

    // User-interface thread, around a start or a registration and its end.
    void createMeasureResult();
    void startVoipTest();
    void stopVoipTest();
    void ClearIPPhoneMosResult();
    // Parser thread.
    void completeVoipTest(int status);
    // A 584-byte result unit; null or shorter is ignored.
    void AddOneResultDataUnit(const uint8_t* unit, int length);
    void AddOneEventDataUnit(const stVoipRet& unit);
    // The report's texts into the record; flag 0 check, 1 upstream, 2 downstream.
    void SaveTestResult(stIPC_VOIP_Result* record, const sVOIPReport& report, int codec, int duration, int flag);

    // Readers.
    int getLastResultStatus();
    int getUnitCount();
    static const char* getStatusMeans(int kind, int code);
    stVoipRet getTestResult();
    int getEventCount();
    // Event i of the current mode's record into out; -1 outside the list or
    // in the phone mode.
    int getEventResultUnit(int i, stIPC_VOIP_Event* out);
    sVOIPTestTime getStartTestTime();
    sVOIPTestTime getStopTestTime();
    int getIpPhoneRegisterStatus();
    int getIpPhoneCallStatus();
    std::string getIpPhoneRegisterStatusStr();
    std::string getIpPhoneCallStatusStr();
    uint8_t* getTraceMsg();
    // The lock the result records' texts are read under.
    std::mutex& recordLock() { return m_lock; }

private:
    // These run under the lock.
    void closeTest(int status);
    stIPC_VOIP_Result* modeRecord(int mode);
    void addEvent(int mode, int status);
    void addTestUnit(int mode, const stVoipRet& unit);
    void saveResult(stIPC_VOIP_Result* record, const sVOIPReport& report, int codec, int duration, int flag, int mode);

    const stIPC_VOIP_PhoneSetup* m_ipphoneSetup = nullptr;
    stIPC_VOIP_Result* m_checkResult = nullptr;
    stIPC_VOIP_Result* m_clientResult = nullptr;
    stIPC_VOIP_Result* m_hadrelResult = nullptr;
    stIPC_VOIP_Result* m_serverResult = nullptr;
    stIPC_VOIP_PhoneResult* m_ipphoneResult = nullptr;

    std::mutex m_lock;
    std::vector<stVoipRet> m_units;  // kMaxUnits once a measurement began
    int m_unitCount = 0;
    stVoipRet m_testResult;
    sVOIPTestTime m_startTime, m_stopTime;
    int m_ipPhoneRegisterStatus = 0;
    int m_ipPhoneCallStatus = 0;
    std::string m_statusMessage;
};
