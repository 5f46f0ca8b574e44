// G.829 while "RX:PERF:TYPE" is G829: out of service on the pattern's block
// errors, or in service on an SDH section's B1 or B2, the multiplex section
// with a far end from MS-REI. It counts and reports: no allocation, no
// objectives, no pass. Built after G.828.
#pragma once

void G829RxCtor(int count);
void G829RxDtor();

void G829RxParamsCtor(int count);
void G829RxRulesCtor(int count);
void G829RxAutosCtor(int count);
void G829RxResultsCtor(int count);
void G829RxEvaluationsCtor(int count);
void G829RxRemoteCtor(int count);
void G829RxExecutablesCtor(int count);

void G829RxExecutablesDtor();
void G829RxRemoteDtor();
void G829RxEvaluationsDtor();
void G829RxResultsDtor();
void G829RxAutosDtor();
void G829RxRulesDtor();
void G829RxParamsDtor();
