// The 34 Mbit/s receive block: framing, line code, termination, the 8 Mbit/s
// tributary it demultiplexes, the jitter filter and wander recording, and
// its alarms, FAS and code errors, frequency, level, pulse mask, jitter and
// wander. Built once per engine for all instances; the aspects run in the
// order below, each over every instance, from the tables shared by the three
// halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E3RxCtor(int count);
// Deletes what E3RxCtor built, for both slots, in the reverse order.
void E3RxDtor();

void E3RxDriversCtor(int count);
void E3RxParamsCtor(int count);
void E3RxAutosCtor(int count);
void E3RxRulesCtor(int count);
void E3RxSamplesCtor(int count);
void E3RxAlarmsCtor(int count);
void E3RxResultsCtor(int count);
void E3RxEvaluationsCtor(int count);
void E3RxExecutablesCtor(int count);
void E3RxRemoteCtor(int count);

void E3RxRemoteDtor();
void E3RxExecutablesDtor();
void E3RxEvaluationsDtor();
void E3RxResultsDtor();
void E3RxAlarmsDtor();
void E3RxSamplesDtor();
void E3RxRulesDtor();
void E3RxAutosDtor();
void E3RxParamsDtor();
void E3RxDriversDtor();
