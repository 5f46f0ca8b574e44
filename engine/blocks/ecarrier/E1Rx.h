// The 2 Mbit/s receive block, on the line or out of the 8 Mbit/s
// demultiplexer: framing with or without CRC-4, line code, termination,
// equaliser, 64 kbit/s timeslots and the VF channel, and its alarms, FAS,
// CRC-4, E-bit and code errors, frequency, level, timeslot bytes and Sa
// bits, pulse mask, jitter, wander and slips. Built once per engine for all
// instances; the aspects run in the order below, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void E1RxCtor(int count);
// Deletes what E1RxCtor built, for both slots, in the reverse order.
void E1RxDtor();

void E1RxDriversCtor(int count);
void E1RxParamsCtor(int count);
void E1RxAutosCtor(int count);
void E1RxRulesCtor(int count);
void E1RxSamplesCtor(int count);
void E1RxAlarmsCtor(int count);
void E1RxResultsCtor(int count);
void E1RxEvaluationsCtor(int count);
void E1RxExecutablesCtor(int count);
void E1RxRemoteCtor(int count);

void E1RxRemoteDtor();
void E1RxExecutablesDtor();
void E1RxEvaluationsDtor();
void E1RxResultsDtor();
void E1RxAlarmsDtor();
void E1RxSamplesDtor();
void E1RxRulesDtor();
void E1RxAutosDtor();
void E1RxParamsDtor();
void E1RxDriversDtor();
