// The 6 Mbit/s (DS2) receive block, inside a received DS3 only: the DS2
// framing with its framed flag, the DS2 demultiplexer bit of the DS3
// receiver and the DS2 demultiplexer and channel drivers that the DS1
// receiver writes; the DS2 status bits, the alarms (LOF after persistent
// OOF, AIS, idle, yellow) and the results the pages show. Nothing evaluates
// the results: they stay invalid. Built once per engine for all instances,
// after the DS3 blocks; the aspects run in the order below.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds2RxCtor(int count);
// Deletes what Ds2RxCtor built, for both slots: the parameters go before
// the samples and drivers.
void Ds2RxDtor();

void Ds2RxParamsCtor(int count);
void Ds2RxDriversCtor(int count);
void Ds2RxSamplesCtor(int count);
void Ds2RxAlarmsCtor(int count);
void Ds2RxAutosCtor(int count);
void Ds2RxRulesCtor(int count);
void Ds2RxResultsCtor(int count);
void Ds2RxExecutablesCtor(int count);
void Ds2RxRemoteCtor(int count);

void Ds2RxRemoteDtor();
void Ds2RxExecutablesDtor();
void Ds2RxResultsDtor();
void Ds2RxRulesDtor();
void Ds2RxAutosDtor();
void Ds2RxAlarmsDtor();
void Ds2RxParamsDtor();
void Ds2RxSamplesDtor();
void Ds2RxDriversDtor();
