// The DS1 user-word send: the transmitter repeats the user's word, sent in
// the order the user wrote it, for the user's time in seconds (read on
// every tick), then its settings go back. It
// answers the send request only while the HDSL long-loop codes are off:
// their time-out override answers the same request then.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/Ds1LoopSendSequence.h"
#include "engine/core/Registration.h"

class CDs1LoopInbandSendSequence : public CDs1LoopSendSequence {
public:
    // longLoop: the flag under which the request belongs to the long-loop
    // time-out override (null: always this sequence's).
    CDs1LoopInbandSendSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                               CUint32Parameter* userWord, CUint8Parameter* userBits, CUint8Parameter* userTime,
                               CEnumParameter* txRate, CEnumParameter* txPatt, CUint32Parameter* txDword,
                               CUint8Parameter* txBits, CBoolParameter* txInvert, CBoolParameter* quick,
                               CEnumResult* state, CBoolParameter* enable, CBoolParameter* longLoop);
    ~CDs1LoopInbandSendSequence() override;

    // Write transaction: the request, unless the long-loop codes are on.
    bool Execute() override;

    // The low bits of a word in reverse order, the bits above them cleared:
    // the generator sends bit 0 first, the user writes the first bit highest.
    static uint32_t Reversed(uint32_t word, uint8_t bits);

protected:
    void WriteSent() override;
    uint32_t SendTicks() const override;

private:
    CUint32Parameter* m_pUserWord;
    CUint8Parameter* m_pUserBits;
    CUint8Parameter* m_pUserTime;
    CBoolParameter* m_pLongLoop;
    CRegistration m_registration;
};
