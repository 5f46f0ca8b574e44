// The out-of-service kind of a standard's evaluation object, on the test
// pattern's block errors: at each start its blocks per second follow the
// pattern's bit rate, and so do its objectives where the standard says how
// (onBitRate), before the standard's own start.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/blocks/perf/PerfEval.h"

template <class Eval>
class TPerfEvalOos : public Eval {
public:
    // blockBits: the bits of one block; the rest as the standard's class takes them.
    template <class... Args>
    TPerfEvalOos(CFloatParameter* bitRate, uint32_t blockBits, Args&&... args)
        : Eval(std::forward<Args>(args)...), m_pBitRate(bitRate), m_nBlockBits(blockBits)
    {
    }

protected:
    void onStart() override
    {
        const float rate = PerfBitRate(m_pBitRate);
        this->setBlocksPerSecond(PerfBlocksPerSecond(rate, m_nBlockBits));
        onBitRate(rate);
        Eval::onStart();
    }
    // Sets the objectives at the rate; a standard without any keeps none.
    virtual void onBitRate(float rate) { (void)rate; }

private:
    CFloatParameter* m_pBitRate;
    uint32_t m_nBlockBits;
};
