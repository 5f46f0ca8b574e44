// G.828 while "RX:PERF:TYPE" is G828: out of service on the pattern's block
// errors, or in service on the high-order path's B3 or the low-order path's
// BIP, both with a far end from the path's REI. Adds severely errored
// periods to the G.826 counts. Built after G.826.
#pragma once

void G828RxCtor(int count);
void G828RxDtor();

void G828RxParamsCtor(int count);
void G828RxRulesCtor(int count);
void G828RxAutosCtor(int count);
void G828RxResultsCtor(int count);
void G828RxEvaluationsCtor(int count);
void G828RxRemoteCtor(int count);
void G828RxExecutablesCtor(int count);

void G828RxExecutablesDtor();
void G828RxRemoteDtor();
void G828RxEvaluationsDtor();
void G828RxResultsDtor();
void G828RxAutosDtor();
void G828RxRulesDtor();
void G828RxParamsDtor();
