// The low-order path receive block: the TU-3, TU-12 or TU-11 of the received
// high-order path, its channel numbers, the expected J2 (or low-order J1)
// trace and label with their mismatch checks, the TU and LP alarms, LP-BIP
// and LP-REI errors, the TU pointer and its justifications, and the path
// overhead and trace captures. Built once per engine for all instances,
// after the high-order path blocks; the aspects run in the order below,
// each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void LPathRxCtor(int count);
// Deletes what LPathRxCtor built, for both slots, in the reverse order.
void LPathRxDtor();

void LPathRxDriversCtor(int count);
void LPathRxParamsCtor(int count);
void LPathRxAutosCtor(int count);
void LPathRxRulesCtor(int count);
void LPathRxSamplesCtor(int count);
void LPathRxAlarmsCtor(int count);
void LPathRxResultsCtor(int count);
void LPathRxEvaluationsCtor(int count);
void LPathRxExecutablesCtor(int count);
void LPathRxRemoteCtor(int count);

void LPathRxRemoteDtor();
void LPathRxExecutablesDtor();
void LPathRxEvaluationsDtor();
void LPathRxResultsDtor();
void LPathRxAlarmsDtor();
void LPathRxSamplesDtor();
void LPathRxRulesDtor();
void LPathRxAutosDtor();
void LPathRxParamsDtor();
void LPathRxDriversDtor();
