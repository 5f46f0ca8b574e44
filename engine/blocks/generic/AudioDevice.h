// The instrument's sound device as the voice drivers use it. The OSS
// implementation drives a real device node; tests put a fake in its place.
#pragma once

#include <cstdint>

class CAudioDevice {
public:
    CAudioDevice() = default;
    virtual ~CAudioDevice() = default;
    CAudioDevice(const CAudioDevice&) = delete;
    CAudioDevice& operator=(const CAudioDevice&) = delete;

    // Opens the device node for reading and writing.
    virtual bool Open(const char* path) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Full duplex, 8-bit mono at 8000 samples per second, A-law or mu-law,
    // blocks of at least 512 bytes. False when the device refuses.
    virtual bool Configure(bool aLaw) = 0;
    // True when nothing waits in the output queue (also when the device
    // cannot tell, so that nobody waits for ever).
    virtual bool OutputEmpty() = 0;
    // Whole output fragments free; 0 when the device cannot tell.
    virtual int FreeOutputFragments() = 0;
    // True when all bytes were written.
    virtual bool Write(const uint8_t* buffer, uint32_t length) = 0;
};

// An OSS sound device ("/dev/audio", "/dev/dsp").
class COssAudioDevice : public CAudioDevice {
public:
    COssAudioDevice() = default;
    ~COssAudioDevice() override;

    bool Open(const char* path) override;
    void Close() override;
    bool IsOpen() const override { return m_nFd >= 0; }
    bool Configure(bool aLaw) override;
    bool OutputEmpty() override;
    int FreeOutputFragments() override;
    bool Write(const uint8_t* buffer, uint32_t length) override;

private:
    int m_nFd = -1;
};
