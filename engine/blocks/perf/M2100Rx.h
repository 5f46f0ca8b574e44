// M.2100 while "RX:PERF:TYPE" is M2100: a bringing-into-service test of a
// timed measurement on a PDH path, out of service on the pattern's block
// errors or in service on the 2, 34 or 140 Mbit/s frame words or the 2
// Mbit/s CRC-4, which alone also gives a far end. Built after G.826.
#pragma once

void M2100RxCtor(int count);
void M2100RxDtor();

void M2100RxParamsCtor(int count);
void M2100RxRulesCtor(int count);
void M2100RxAutosCtor(int count);
void M2100RxResultsCtor(int count);
void M2100RxEvaluationsCtor(int count);
void M2100RxRemoteCtor(int count);
void M2100RxExecutablesCtor(int count);

void M2100RxExecutablesDtor();
void M2100RxRemoteDtor();
void M2100RxEvaluationsDtor();
void M2100RxResultsDtor();
void M2100RxAutosDtor();
void M2100RxRulesDtor();
void M2100RxParamsDtor();
