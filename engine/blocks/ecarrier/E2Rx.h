// The 8 Mbit/s receive block: framing, line code, termination, the 2 Mbit/s
// tributary it demultiplexes, and its alarms, FAS and code errors, frequency
// and level. Built once per engine for all instances; the aspects run in the
// order below, each over every instance, from the tables shared by the three
// halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E2RxCtor(int count);
// Deletes what E2RxCtor built, for both slots, in the reverse order.
void E2RxDtor();

void E2RxDriversCtor(int count);
void E2RxParamsCtor(int count);
void E2RxAutosCtor(int count);
void E2RxRulesCtor(int count);
void E2RxSamplesCtor(int count);
void E2RxAlarmsCtor(int count);
void E2RxResultsCtor(int count);
void E2RxEvaluationsCtor(int count);
void E2RxExecutablesCtor(int count);
void E2RxRemoteCtor(int count);

void E2RxRemoteDtor();
void E2RxExecutablesDtor();
void E2RxEvaluationsDtor();
void E2RxResultsDtor();
void E2RxAlarmsDtor();
void E2RxSamplesDtor();
void E2RxRulesDtor();
void E2RxAutosDtor();
void E2RxParamsDtor();
void E2RxDriversDtor();
