// The 8 Mbit/s transmit block: framing, line code, the 2 Mbit/s tributary
// multiplexed in, the 34 Mbit/s multiplexer bit, the clock source with its
// offset, and the alarm and error insertion fields.
// Built once per engine for all instances, after the receive half of the
// same rate; the aspects run in the order below, each over every instance,
// from the tables shared by the three halves (ETxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E2TxCtor(int count);
// Deletes what E2TxCtor built, for both slots, in the reverse order.
void E2TxDtor();

void E2TxParamsCtor(int count);
void E2TxDriversCtor(int count);
void E2TxAutosCtor(int count);
void E2TxRulesCtor(int count);
void E2TxExecutablesCtor(int count);
void E2TxRemoteCtor(int count);

void E2TxRemoteDtor();
void E2TxExecutablesDtor();
void E2TxRulesDtor();
void E2TxAutosDtor();
void E2TxDriversDtor();
void E2TxParamsDtor();
