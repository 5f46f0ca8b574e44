// The SDH section transmit block: the section overhead and J0 trace of each
// rate with per-byte pass-through, the SDH line's transmit clock, the laser
// and optics, the STM-4/STM-16 channel of the generated tributary and SDH
// line jitter generation. Built once per engine for all instances, after the
// section receiver (whose parameters it reads); the aspects run in the order
// below, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void SohTxCtor(int count);
// Deletes what SohTxCtor built, for both slots, in the reverse order.
void SohTxDtor();

void SohTxDriversCtor(int count);
void SohTxParamsCtor(int count);
void SohTxAutosCtor(int count);
void SohTxRulesCtor(int count);
void SohTxExecutablesCtor(int count);
void SohTxRemoteCtor(int count);

void SohTxRemoteDtor();
void SohTxExecutablesDtor();
void SohTxRulesDtor();
void SohTxAutosDtor();
void SohTxParamsDtor();
void SohTxDriversDtor();
