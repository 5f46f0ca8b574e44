// The generic receiver block: the received signal's structure, the receive
// line interface and clocks, the receiver's alarms, results, evaluations,
// executables and remote objects. Built once per engine, for all instances
// at once, before every other block; the aspect builders run in the order
// below, each over every instance, so that every instance's parameters exist
// before any auto or rule is made.
#pragma once

// count: 1, or 2 in the dual test mode.
void GenRxCtor(int count);
// Deletes what GenRxCtor built, for both slots: the executables first, the
// results last (after the parameters).
void GenRxDtor();

// The aspects, in construction order.
void GenRxParamsCtor(int count);
void GenRxAutosCtor(int count);
void GenRxRulesCtor(int count);
void GenRxDriversCtor(int count);
void GenRxSamplesCtor(int count);
void GenRxAlarmsCtor(int count);
void GenRxResultsCtor(int count);
void GenRxEvaluationsCtor(int count);
void GenRxRemoteCtor(int count);
void GenRxExecutablesCtor(int count);

// The teardown, in its order.
void GenRxExecutablesDtor();
void GenRxRemoteDtor();
void GenRxEvaluationsDtor();
void GenRxAlarmsDtor();
void GenRxSamplesDtor();
void GenRxDriversDtor();
void GenRxRulesDtor();
void GenRxAutosDtor();
void GenRxParamsDtor();
void GenRxResultsDtor();
