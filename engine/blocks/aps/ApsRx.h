// The APS switch-time measurement of the receiver: the sensor and its
// hardware selection, the sensor memory read every tick, the measurement
// with its results, and the debug AIS burst on the transmitter. Built after
// the performance blocks, before tandem connection monitoring.
#pragma once

void ApsRxCtor(int count);
void ApsRxDtor();

void ApsRxParamsCtor(int count);
void ApsRxRulesCtor(int count);
void ApsRxAutosCtor(int count);
void ApsRxResultsCtor(int count);
void ApsRxDriversCtor(int count);
void ApsRxExecutablesCtor(int count);
void ApsRxSamplesCtor(int count);
void ApsRxEvaluationsCtor(int count);
void ApsRxRemoteCtor(int count);

void ApsRxRemoteDtor();
void ApsRxEvaluationsDtor();
void ApsRxSamplesDtor();
void ApsRxExecutablesDtor();
void ApsRxDriversDtor();
void ApsRxResultsDtor();
void ApsRxAutosDtor();
void ApsRxRulesDtor();
void ApsRxParamsDtor();
