// A DS1 loop send: one word on the transmitter for a number of ticks, then
// the saved transmit settings back; the receiver is not touched. The
// user-word send and the HDSL long-loop time-out override are its two
// kinds, which say only which word goes out and for how long. Both answer
// the same send request, and a change of the loop type hands it from one
// to the other: the one that takes it over starts only once the other has
// stopped, restore included, so that it keeps the settings from before both
// and "DS1:LOOP:STATE" shows what the running one does.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/Ds1LoopState.h"
#include "engine/blocks/sequence/LoopSequenceBase.h"

class CDs1LoopSendSequence : public CLoopSequenceBase {
public:
    enum EStep : uint32_t { STEP_INIT = 0, STEP_RUNNING = 1, STEP_CONFIGURING = 2, STEP_STOPPED = 3 };

    ~CDs1LoopSendSequence() override;

    void SequenceUpdate() override;
    void SequenceStart() override;

protected:
    CDs1LoopSendSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                         const SLoopSettings& settings, CEnumResult* state, CBoolParameter* enable);

    // Inside the configuring transaction: the pre-configuration with the word.
    virtual void WriteSent() = 0;
    // The ticks the word goes out for, read on every tick.
    virtual uint32_t SendTicks() const = 0;

    void WriteStep(uint8_t group) override;
    void onWithdrawn() override;
    void onTransactionEnd(bool accepted) override;
};
