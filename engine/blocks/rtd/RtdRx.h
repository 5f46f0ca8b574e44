// The round-trip delay of the receiver: a marker of twelve bit errors sent
// through the pattern injector of the signal under test, timed by a module
// counter until it comes back, averaged over a run of markers, in single
// or repeated runs; and the calibration that measures the module's own
// delay. Built after the injection block, before the sequences.
#pragma once

void RtdRxCtor(int count);
void RtdRxDtor();

void RtdRxParamsCtor(int count);
void RtdRxRulesCtor(int count);
void RtdRxAutosCtor(int count);
void RtdRxResultsCtor(int count);
void RtdRxDriversCtor(int count);
void RtdRxExecutablesCtor(int count);
void RtdRxSamplesCtor(int count);
void RtdRxEvaluationsCtor(int count);
void RtdRxRemoteCtor(int count);

void RtdRxRemoteDtor();
void RtdRxEvaluationsDtor();
void RtdRxSamplesDtor();
void RtdRxExecutablesDtor();
void RtdRxDriversDtor();
void RtdRxResultsDtor();
void RtdRxAutosDtor();
void RtdRxRulesDtor();
void RtdRxParamsDtor();
