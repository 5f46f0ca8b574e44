// One of the transmitter's two error-rate generators: the step and start
// words that set one error every so many units of the selected source, the
// burst length, the source, and the rate-mode and burst-start bits. The
// ports are not owned; writes queue in the transmit area's batch.
#pragma once

#include <cstdint>

class CPort8;
class CPort16;
class CPort32;

class CErrorRateDriver {
public:
    CErrorRateDriver(CPort32* n, CPort32* d, CPort16* burstLength, CPort8* source, CPort8* rateMode,
                     CPort8* burstStart);
    virtual ~CErrorRateDriver() = default;
    CErrorRateDriver(const CErrorRateDriver&) = delete;
    CErrorRateDriver& operator=(const CErrorRateDriver&) = delete;

    // SetRate(spacing), then count to the burst length.
    virtual void SetBurst(uint16_t count, uint32_t spacing);
    // N, then D, for one error every spacing units.
    virtual void SetRate(float spacing);
    virtual void SetMode(bool rateMode);
    virtual void SetSource(uint8_t source);
    virtual void StartBurst();
    virtual void ClearBurst();

    // The floor of the base-2 logarithm; 0 for 0 and 1.
    static uint32_t log2(uint32_t v);

    // The words SetRate writes: N a power of two and N * (s - 1) + D = 2^32
    // wherever s - 1 is a whole number the generator can count.
    struct SWords {
        uint32_t n;
        uint32_t d;
    };
    static SWords Words(float spacing);

private:
    CPort32* m_pN;
    CPort32* m_pD;
    CPort16* m_pBurstLength;
    CPort8* m_pSource;
    CPort8* m_pRateMode;
    CPort8* m_pBurstStart;
};
