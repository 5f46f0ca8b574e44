// The AIS that the DS1 loop emulation sends through the transmit pattern
// generator: an indicator (alarm 136) on the main pattern executable. Inject
// sets or clears it and reprograms the generator at once, outside any
// transaction, so the writes are sent here: 32 ones with the inversion off
// while it is on, the configured pattern again when it goes off.
#pragma once

#include "engine/core/AlarmModifiers.h"

class CPattExecutable;

constexpr int32_t kDs1EmulAisAlarm = 136;

class CBertAisAlarm : public CAlarmIndicator {
public:
    explicit CBertAisAlarm(CPattExecutable* generator);
    virtual void Inject(bool on);

private:
    CPattExecutable* m_pGenerator;
};

// The emulation's way in, one per instance: Inject on instance's indicator.
// Does nothing for an instance without one.
void BertTxInjectAis(int instance, bool on);
