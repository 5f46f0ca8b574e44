// The received voice channel: a thread of its own reads it from the module,
// plays it on the sound device and keeps it; every tick the buffers swap, so
// that readers see the voice bytes of the last complete tick (at most 1024).
//
// The thread runs between Init() and Exit() (the last unregistration). One
// mutex guards the buffers, their fill counts and the indexes.
#pragma once

#include <cstdint>

#include "engine/core/Thread.h"
#include "engine/measure/Sample.h"
#include "engine/measure/VoiceDrivers.h"

class CUint8Driver;

class CVfSample : public CThread, public CSample {
public:
    static constexpr uint32_t kBufferSize = 1024;

    // rxVoice and audio: the generic block's voice drivers (not owned). aLaw:
    // the sound device plays A-law, else mu-law.
    CVfSample(CSampleManager* manager, CAbstractRxVoiceDriver* rxVoice, CAbstractAudioDriver* audio,
              CUint8Driver* selector, bool aLaw);
    ~CVfSample() override;

    void Run(void* arg) override;
    // Empties both buffers and starts the thread unless it runs.
    virtual void Init();
    using CSample::Init;
    // Stops the thread and waits for it.
    void Exit() override;
    // The tick's swap: readers get what the thread kept since the last one.
    void Sample() override;

    // Copies up to maximum bytes of the last tick's voice; returns their number.
    uint32_t Read(uint8_t* destination, uint32_t maximum);

private:
    CAbstractRxVoiceDriver* m_pRxVoice;
    CAbstractAudioDriver* m_pAudio;
    CUint8Driver* m_pSelector;
    bool m_bALaw;
    uint8_t m_buffers[2][kBufferSize];
    uint32_t m_nFill[2];
    uint8_t m_nReadIndex;
    uint8_t m_nWriteIndex;
    COSMutex m_mutex;
};
