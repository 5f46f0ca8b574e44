// The 45 Mbit/s (DS3) receive block: framing UNFRAM, M13 or C-bit, line
// code, line level and termination, the DS1 channel of a multiplexed DS3,
// the stored auto mode, the jitter filter and wander recording; and its
// alarms (LOF after persistent OOF, AIS, idle, yellow, the FEAC conditions,
// STS-1 detection), frame, multiframe, parity and far-end block errors,
// frequency, level, the DSX-3 pulse template, jitter and wander. Built once
// per engine for all instances; the aspects run in the order below, each
// over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds3RxCtor(int count);
// Deletes what Ds3RxCtor built, for both slots: the parameters go before
// the samples and drivers.
void Ds3RxDtor();

void Ds3RxParamsCtor(int count);
void Ds3RxDriversCtor(int count);
void Ds3RxSamplesCtor(int count);
void Ds3RxAlarmsCtor(int count);
void Ds3RxAutosCtor(int count);
void Ds3RxRulesCtor(int count);
void Ds3RxResultsCtor(int count);
void Ds3RxEvaluationsCtor(int count);
void Ds3RxExecutablesCtor(int count);
void Ds3RxRemoteCtor(int count);

void Ds3RxRemoteDtor();
void Ds3RxExecutablesDtor();
void Ds3RxEvaluationsDtor();
void Ds3RxResultsDtor();
void Ds3RxRulesDtor();
void Ds3RxAutosDtor();
void Ds3RxAlarmsDtor();
void Ds3RxParamsDtor();
void Ds3RxSamplesDtor();
void Ds3RxDriversDtor();
