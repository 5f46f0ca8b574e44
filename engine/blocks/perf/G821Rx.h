// G.821 on the test pattern's bit errors: runs whenever the pattern test
// is on, beside whatever analysis is chosen, on whichever analyser receives
// the pattern. Built after the selection, before G.826.
#pragma once

void G821RxCtor(int count);
void G821RxDtor();

void G821RxParamsCtor(int count);
void G821RxRulesCtor(int count);
void G821RxAutosCtor(int count);
void G821RxResultsCtor(int count);
void G821RxEvaluationsCtor(int count);
void G821RxRemoteCtor(int count);
void G821RxExecutablesCtor(int count);

void G821RxExecutablesDtor();
void G821RxRemoteDtor();
void G821RxEvaluationsDtor();
void G821RxResultsDtor();
void G821RxAutosDtor();
void G821RxRulesDtor();
void G821RxParamsDtor();
