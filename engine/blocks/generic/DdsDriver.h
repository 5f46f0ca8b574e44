// The DDS that serves the transmit PLL as an offset reference: a 28-bit
// frequency word loaded as six 16-bit serial words.
#pragma once

#include <cstdint>

class CPort32;

class CDdsDriver {
public:
    explicit CDdsDriver(CPort32* dds);
    virtual ~CDdsDriver() = default;
    CDdsDriver(const CDdsDriver&) = delete;
    CDdsDriver& operator=(const CDdsDriver&) = delete;

    // The nominal frequency offset by ppm parts per million. A value that is
    // not a finite number of parts per million within the word's reach writes
    // nothing (and says so on the standard output).
    virtual void Set(float ppm);

    // The frequency word of an offset, nominally 2^25 x (1 + ppm / 10^6),
    // computed in single precision step by step as the hardware expects;
    // false when there is none (see Set).
    static bool FrequencyWord(float ppm, uint32_t* word);

private:
    CPort32* m_pDds;
};
