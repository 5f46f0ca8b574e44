// The 140 Mbit/s receive block: its framing, line code and termination
// (which never apply: the rate never arrives on the line interface), the
// tributary it demultiplexes, and its alarms, FAS errors, frequency and
// level. Built once per engine for all instances; the aspects run in the
// order below, each over every instance, from the tables shared by the three
// halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E4RxCtor(int count);
// Deletes what E4RxCtor built, for both slots, in the reverse order.
void E4RxDtor();

void E4RxDriversCtor(int count);
void E4RxParamsCtor(int count);
void E4RxAutosCtor(int count);
void E4RxRulesCtor(int count);
void E4RxSamplesCtor(int count);
void E4RxAlarmsCtor(int count);
void E4RxResultsCtor(int count);
void E4RxEvaluationsCtor(int count);
void E4RxExecutablesCtor(int count);
void E4RxRemoteCtor(int count);

void E4RxRemoteDtor();
void E4RxExecutablesDtor();
void E4RxEvaluationsDtor();
void E4RxResultsDtor();
void E4RxAlarmsDtor();
void E4RxSamplesDtor();
void E4RxRulesDtor();
void E4RxAutosDtor();
void E4RxParamsDtor();
void E4RxDriversDtor();
