// The SDH section receive block: what the receiver expects of the section
// (J0 trace, RS-TIM, STM-4/STM-16 channel, STM-0 input level, APS decoding),
// the section's alarms, errors, frequency, level, overhead captures, SFP
// identity and protection-switching events. Built once per engine for all
// instances, after the generic receiver; the aspects run in the order below,
// each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void SohRxCtor(int count);
// Deletes what SohRxCtor built, for both slots, in the reverse order.
void SohRxDtor();

void SohRxDriversCtor(int count);
void SohRxParamsCtor(int count);
void SohRxAutosCtor(int count);
void SohRxRulesCtor(int count);
void SohRxSamplesCtor(int count);
void SohRxAlarmsCtor(int count);
void SohRxResultsCtor(int count);
void SohRxEvaluationsCtor(int count);
void SohRxExecutablesCtor(int count);
void SohRxRemoteCtor(int count);

void SohRxRemoteDtor();
void SohRxExecutablesDtor();
void SohRxEvaluationsDtor();
void SohRxResultsDtor();
void SohRxAlarmsDtor();
void SohRxSamplesDtor();
void SohRxRulesDtor();
void SohRxAutosDtor();
void SohRxParamsDtor();
void SohRxDriversDtor();
