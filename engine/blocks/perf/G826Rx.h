// G.826 while "RX:PERF:TYPE" is G826: out of service on the pattern's block
// errors, or in service on the 2, 34 or 140 Mbit/s frame words or the 2
// Mbit/s CRC-4, which alone also gives a far end. Built after G.821.
#pragma once

void G826RxCtor(int count);
void G826RxDtor();

void G826RxParamsCtor(int count);
void G826RxRulesCtor(int count);
void G826RxAutosCtor(int count);
void G826RxResultsCtor(int count);
void G826RxEvaluationsCtor(int count);
void G826RxRemoteCtor(int count);
void G826RxExecutablesCtor(int count);

void G826RxExecutablesDtor();
void G826RxRemoteDtor();
void G826RxEvaluationsDtor();
void G826RxResultsDtor();
void G826RxAutosDtor();
void G826RxRulesDtor();
void G826RxParamsDtor();
