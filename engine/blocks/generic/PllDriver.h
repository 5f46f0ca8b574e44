// The serially programmed PLLs: the transmit PLL that makes each instance's
// line clock (with its lock wait and resynchronisation), and the jitter and
// wander measurement PLL of the jitter test mode. The ports belong to the
// register map.
#pragma once

#include <cstdint>

class CPort8;
class CPort32;

// The transmit PLL's reference, as the clock sources choose it.
enum ePllClockType : int32_t {
    PLL_CLOCK_INT = 0,       // internal oscillator ("INT")
    PLL_CLOCK_OFFSET = 1,    // the DDS, offset clock ("OFF")
    PLL_CLOCK_RX = 2,        // the received signal's clock through the VCXO ("RX")
    PLL_CLOCK_EXT = 3,       // the external reference through the VCXO ("EXT")
    PLL_CLOCK_SYS_1PPS = 4,  // the system 1 pps through the VCXO ("SYS:1PPS")
};

class CPllDriver {
public:
    // Lock waits: a 30 ms settle, then up to 20 checks 10 ms apart for each
    // lock-status bit; the resynchronisation pulse lasts 1 ms.
    static constexpr unsigned long kSettleMs = 30;
    static constexpr unsigned long kRetryMs = 10;
    static constexpr int kRetries = 20;
    static constexpr unsigned long kResyncMs = 1;

    // PLL word port; reference select, resynchronisation, lock status and
    // data-clock lock status (each non-zero while out of lock).
    CPllDriver(CPort32* pll, CPort8* refSel, CPort8* resync, CPort8* locked, CPort8* dataClkUnlocked);
    virtual ~CPllDriver() = default;
    CPllDriver(const CPllDriver&) = delete;
    CPllDriver& operator=(const CPllDriver&) = delete;

    // One rate family each (PllWords.def): the words of the clock type's set,
    // then the lock wait and resynchronisation.
#define PLL_RATE(Operation, ...) void Operation(ePllClockType type);
#include "engine/blocks/generic/PllWords.def"
#undef PLL_RATE

    // The reference select of the type (a type outside 0 to 4 writes none),
    // the three words, the lock wait and the resynchronisation. A PLL that
    // does not lock is only reported ("A PDH PLL lock failed", "B PDH PLL lock
    // failed" on the standard output); the procedure always completes.
    void SetPll(ePllClockType type, uint32_t first, uint32_t second, uint32_t third);
    // After the DDS frequency changed: the last function word again, the lock
    // wait and the resynchronisation.
    virtual void Update();

    // The third word most recently written (0x404C02, E1's, at first).
    uint32_t getFunctionWord() const
    {
        return m_nFunctionWord;
    }

protected:
    // Every wait of the procedure: ends the register batch (so what was
    // written reaches the PLL first), then sleeps.
    virtual void Wait(unsigned long ms);

private:
    void LockAndResync();

    CPort32* m_pPll;
    CPort8* m_pRefSel;
    CPort8* m_pResync;
    CPort8* m_pLocked;
    CPort8* m_pDataClkUnlocked;
    uint32_t m_nFunctionWord;
};

// Writes three words, then the reference select; no lock wait.
class CJitterPllDriver {
public:
    CJitterPllDriver(CPort32* pll, CPort8* refSel);
    CJitterPllDriver(const CJitterPllDriver&) = delete;
    CJitterPllDriver& operator=(const CJitterPllDriver&) = delete;

#define JITTER_PLL(Operation, ...) void Operation();
#include "engine/blocks/generic/JitterPllWords.def"
#undef JITTER_PLL

private:
    void Set(uint32_t first, uint32_t second, uint32_t third, uint8_t refSel);

    CPort32* m_pPll;
    CPort8* m_pRefSel;
};
