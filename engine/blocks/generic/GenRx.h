// The generic receiver block: the received signal's structure. Built once per
// engine, for all instances at once, before every other block; the aspect
// builders run in the order below, each over every instance, so that every
// instance's parameters exist before any auto or rule is made.
#pragma once

// count: 1, or 2 in the dual test mode.
void GenRxCtor(int count);
// Deletes what GenRxCtor built, for both slots, in the reverse aspect order.
void GenRxDtor();

// The aspects, in construction order.
void GenRxParamsCtor(int count);
void GenRxAutosCtor(int count);
void GenRxRulesCtor(int count);

void GenRxRulesDtor();
void GenRxAutosDtor();
void GenRxParamsDtor();
