// What the received-voice sample needs of the voice drivers. The generic
// block's drivers implement these, so the framework never includes a block.
#pragma once

#include <cstdint>

// The received voice channel as the module delivers it.
class CAbstractRxVoiceDriver {
public:
    CAbstractRxVoiceDriver() = default;
    virtual ~CAbstractRxVoiceDriver() = default;
    CAbstractRxVoiceDriver(const CAbstractRxVoiceDriver&) = delete;
    CAbstractRxVoiceDriver& operator=(const CAbstractRxVoiceDriver&) = delete;

    // Starts reading from the beginning of the channel.
    virtual void Initialise() = 0;
    // Copies up to maximum new bytes; 0 when none came in time.
    virtual uint32_t Read(uint8_t* buffer, uint32_t maximum) = 0;
};

// The sound device the voice is played on.
class CAbstractAudioDriver {
public:
    CAbstractAudioDriver() = default;
    virtual ~CAbstractAudioDriver() = default;
    CAbstractAudioDriver(const CAbstractAudioDriver&) = delete;
    CAbstractAudioDriver& operator=(const CAbstractAudioDriver&) = delete;

    // One more user of the direction (input: a reader, else a writer).
    virtual void Initialise(bool input, bool aLaw) = 0;
    // True when all bytes were written.
    virtual bool Write(const uint8_t* buffer, uint32_t length) = 0;
    // One user of the direction less.
    virtual void Shutdown(bool input) = 0;
};
