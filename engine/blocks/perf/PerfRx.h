// The choice of performance analysis of an instance ("RX:PERF:TYPE"): the
// rules that refuse one the received signal cannot feed, the auto that
// drops a choice that has become impossible, and its remote rows. Built
// after the BERT blocks, before the standards' blocks.
#pragma once

// count: 1, or 2 in the dual test mode.
void PerfRxCtor(int count);
void PerfRxDtor();

void PerfRxParamsCtor(int count);
void PerfRxAutosCtor(int count);
void PerfRxRulesCtor(int count);
void PerfRxRemoteCtor(int count);
void PerfRxExecutablesCtor(int count);

void PerfRxExecutablesDtor();
void PerfRxRemoteDtor();
void PerfRxRulesDtor();
void PerfRxAutosDtor();
void PerfRxParamsDtor();
