#include "engine/measure/VoiceSample.h"

#include <algorithm>
#include <cstring>

#include "engine/hw/Driver.h"

namespace {

const int kVoicePriority = 40;

}  // namespace

CVfSample::CVfSample(CSampleManager* manager, CAbstractRxVoiceDriver* rxVoice, CAbstractAudioDriver* audio,
                     CUint8Driver* selector, bool aLaw)
    : CThread(kVoicePriority), CSample(manager), m_pRxVoice(rxVoice), m_pAudio(audio), m_pSelector(selector),
      m_bALaw(aLaw), m_buffers(), m_nFill(), m_nReadIndex(0), m_nWriteIndex(1)
{
}

CVfSample::~CVfSample()
{
    // Run uses the members: the thread ends before they go.
    Stop(true);
}

void CVfSample::Run(void*)
{
    // The selector's write leaves with the voice driver's own.
    m_pSelector->Set(static_cast<uint8_t>(0));
    m_pRxVoice->Initialise();
    m_pAudio->Initialise(false, m_bALaw);

    uint8_t block[kBufferSize];
    bool first = true;
    while (ShouldRun()) {
        const uint32_t length = m_pRxVoice->Read(block, kBufferSize);
        if (first) {
            // A lead of silence, so that the device never runs dry between blocks.
            static const uint8_t silence[kBufferSize] = {};
            m_pAudio->Write(silence, kBufferSize);
            first = false;
        }
        // Refused when the device is full or missing; readers keep the block.
        m_pAudio->Write(block, length);

        COSMutexGuard guard(m_mutex);
        uint32_t& fill = m_nFill[m_nWriteIndex];
        const uint32_t kept = std::min(length, kBufferSize - fill);
        std::memcpy(m_buffers[m_nWriteIndex] + fill, block, kept);
        fill += kept;
    }
    m_pAudio->Shutdown(false);
}

void CVfSample::Init()
{
    {
        COSMutexGuard guard(m_mutex);
        m_nFill[0] = 0;
        m_nFill[1] = 0;
    }
    if (!IsRunning())
        Start(nullptr);
}

void CVfSample::Exit()
{
    if (IsRunning())
        Stop(true);
}

void CVfSample::Sample()
{
    COSMutexGuard guard(m_mutex);
    m_nReadIndex = m_nWriteIndex;
    m_nWriteIndex = static_cast<uint8_t>(1 - m_nWriteIndex);
    m_nFill[m_nWriteIndex] = 0;
}

uint32_t CVfSample::Read(uint8_t* destination, uint32_t maximum)
{
    COSMutexGuard guard(m_mutex);
    const uint32_t count = std::min(m_nFill[m_nReadIndex], maximum);
    std::memcpy(destination, m_buffers[m_nReadIndex], count);
    return count;
}
