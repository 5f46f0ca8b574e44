// Records a wander measurement's time-interval-error stream to disk: at the
// start, the directory mtie-results/NAME in the module directory with the
// instance's configuration ("setup"), the block's type text ("type") and the
// record file ("mtie": start time, records per second and the scale of one
// count, then 9-byte records, little-endian); every tick the new FIFO
// records, thinned to the chosen rate; the file is closed at the stop. A loss
// of signal or of the wander reference after the first 1.5 s aborts the
// recording. The SDH section, E3, E1, DS3 and DS1 receive blocks build one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/measure/Evaluation.h"
#include "engine/measure/WanderSample.h"

class CAlarmResult;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CEnumResult;
class CStringParameter;

// "WAN:STATE": the recording's state.
enum eWanderState : int32_t {
    WANDER_RECORDING = 0,
    WANDER_ABORTED_LOS = 1,        // loss of signal
    WANDER_ABORTED_REFERENCE = 2,  // loss of the wander reference
    WANDER_FILE_ERROR = 3,         // the files could not be made or written
};

class CWanderSaveEval : public CMeasEvaluation {
public:
    static constexpr uint32_t kMaxRecords = CWanderSample::kSlots;
    static constexpr uint32_t kRecordBytes = CWanderSample::kRecordBytes;
    static constexpr uint32_t kHeaderBytes = 12;

    // signalAlarms, referenceAlarms: null-terminated; the instance's loss of
    // signal and the wander reference's loss. rate: 0 "30PER", 1 "10PER",
    // 2 "5PER", 3 "1PER" (records per second); scale: the block's time of
    // one count in ns; typeText: kept by reference.
    CWanderSaveEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* signalAlarms,
                    CAlarmResult* const* referenceAlarms, CWanderSample* sample, CStringParameter* fileName,
                    CEnumParameter* rate, CEnumResult* state, CBoolStatusEvent* stopEvent, float scale,
                    const char* typeText, CBoolParameter* enable);
    ~CWanderSaveEval() override;

    // Saving wanted: joins the wander measurement's trigger. Switched off
    // during a recording, it ends the recording as a stop does.
    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // Records per second and the share of FIFO entries kept (300 a second) of a rate.
    static uint32_t RecordsPerSecond(int32_t rate);
    static uint32_t Decimation(int32_t rate);

protected:
    void onStart() override;
    void onStop() override;

    // The start time written into the header: seconds since 1970 UTC.
    virtual int32_t StartTime() const;
    // One write into the record file; the bytes written.
    virtual size_t WriteRecordFile(const void* data, size_t size);

private:
    bool CreateFiles(uint32_t recordsPerSecond);
    bool WriteHeader(uint32_t recordsPerSecond);
    void CloseRecordFile();
    // The state, and the measurement's end through the stop event.
    void Abort(eWanderState state);

    CAlarmResult* const* m_ppSignalAlarms;
    CAlarmResult* const* m_ppReferenceAlarms;
    CWanderSample* m_pSample;
    CStringParameter* m_pFileName;
    CEnumParameter* m_pRate;
    CEnumResult* m_pState;
    CBoolStatusEvent* m_pStopEvent;
    float m_fScale;
    const char* m_pTypeText;

    FILE* m_pRecordFile;
    uint32_t m_nRecordCounter;
    uint32_t m_nDecimation;
    bool m_bAlarmHold;
    bool m_bResync;
    bool m_bFirstTick;
    uint8_t m_records[kMaxRecords][kRecordBytes];
};
