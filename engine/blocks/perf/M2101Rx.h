// M.2101 while "RX:PERF:TYPE" is M2101: a bringing-into-service test of a
// timed measurement on the multiplex section (B2), the higher-order path
// (B3) or the lower-order path (LP BIP), each with its far end, or out of
// service on the pattern's block errors. Built after M.2100.
#pragma once

void M2101RxCtor(int count);
void M2101RxDtor();

void M2101RxParamsCtor(int count);
void M2101RxRulesCtor(int count);
void M2101RxAutosCtor(int count);
void M2101RxResultsCtor(int count);
void M2101RxEvaluationsCtor(int count);
void M2101RxRemoteCtor(int count);
void M2101RxExecutablesCtor(int count);

void M2101RxExecutablesDtor();
void M2101RxRemoteDtor();
void M2101RxEvaluationsDtor();
void M2101RxResultsDtor();
void M2101RxAutosDtor();
void M2101RxRulesDtor();
void M2101RxParamsDtor();
