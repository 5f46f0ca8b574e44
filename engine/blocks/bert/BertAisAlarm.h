// The AIS that the DS1 loop emulation sends through the transmit pattern
// generator: its indicator (alarm 136) on the main pattern executable,
// registered with the instance's emulation like the DS1 transmitter's own.
// Inject sets or clears it and reprograms the generator at once, outside
// any transaction, so the writes are sent here: 32 ones with the inversion
// off while it is on, the configured pattern again when it goes off.
#pragma once

#include "engine/blocks/tcarrier/Ds1EmulAisAlarm.h"

class CPattExecutable;

class CBertAisAlarm : public CDs1EmulAisAlarm {
public:
    // emulation may be null: a build without the DS1 receiver.
    CBertAisAlarm(CDs1EmulEval* emulation, CPattExecutable* generator);
    void Inject(bool on) override;

private:
    CPattExecutable* m_pGenerator;
};

// Inject on the instance's indicator, as its emulation does; nothing for an
// instance without one.
void BertTxInjectAis(int instance, bool on);
