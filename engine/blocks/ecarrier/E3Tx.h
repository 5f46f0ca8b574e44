// The 34 Mbit/s transmit block: framing, line code, the 8 Mbit/s tributary
// multiplexed in, the clock source with its offset, jitter generation, and
// the alarm and error insertion fields.
// Built once per engine for all instances, after the receive half of the
// same rate; the aspects run in the order below, each over every instance,
// from the tables shared by the three halves (ETxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E3TxCtor(int count);
// Deletes what E3TxCtor built, for both slots, in the reverse order.
void E3TxDtor();

void E3TxParamsCtor(int count);
void E3TxDriversCtor(int count);
void E3TxAutosCtor(int count);
void E3TxRulesCtor(int count);
void E3TxExecutablesCtor(int count);
void E3TxRemoteCtor(int count);

void E3TxRemoteDtor();
void E3TxExecutablesDtor();
void E3TxRulesDtor();
void E3TxAutosDtor();
void E3TxDriversDtor();
void E3TxParamsDtor();
