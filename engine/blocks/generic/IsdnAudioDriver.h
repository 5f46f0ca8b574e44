// Plays (and records) the voice channel on the instrument's sound device.
// Shared by the voice users of both directions; the device is opened on the
// first use and closed when the last user of either direction has gone.
//
// A device that cannot be opened leaves the voice feature unusable (writes
// are refused) and the program running.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/blocks/generic/AudioDevice.h"
#include "engine/core/Thread.h"
#include "engine/measure/VoiceDrivers.h"

class CIsdnAudioDriver : public CAbstractAudioDriver {
public:
    static const char* const kDefaultPath;  // "/dev/audio"

    // The OSS device at path.
    explicit CIsdnAudioDriver(const std::string& path = kDefaultPath);
    // The given device at path.
    CIsdnAudioDriver(std::unique_ptr<CAudioDevice> device, const std::string& path);
    ~CIsdnAudioDriver() override;

    // Opens and sets up the device and counts one more user of the direction
    // (input: a reader, else a writer). A new writer waits until the device
    // has played out what it still holds.
    void Initialise(bool input, bool aLaw) override;
    // True when all bytes were written. False without a writer, and when the
    // device has no more than two free output fragments ("overrun").
    bool Write(const uint8_t* buffer, uint32_t length) override;
    // One user of the direction less; the last user of both closes the device.
    void Shutdown(bool input) override;

private:
    COSMutex m_mutex;
    std::unique_ptr<CAudioDevice> m_pDevice;
    std::string m_path;
    uint32_t m_nReaders;
    uint32_t m_nWriters;
};
