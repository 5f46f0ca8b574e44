#include "engine/blocks/tcarrier/Ds2Rx.h"

void Ds2RxCtor(int count)
{
    Ds2RxParamsCtor(count);
    Ds2RxDriversCtor(count);
    Ds2RxSamplesCtor(count);
    Ds2RxAlarmsCtor(count);
    Ds2RxAutosCtor(count);
    Ds2RxRulesCtor(count);
    Ds2RxResultsCtor(count);
    Ds2RxExecutablesCtor(count);
    Ds2RxRemoteCtor(count);
}

void Ds2RxDtor()
{
    Ds2RxRemoteDtor();
    Ds2RxExecutablesDtor();
    Ds2RxResultsDtor();
    Ds2RxRulesDtor();
    Ds2RxAutosDtor();
    Ds2RxAlarmsDtor();
    Ds2RxParamsDtor();
    Ds2RxSamplesDtor();
    Ds2RxDriversDtor();
}

// No remote object reaches the DS2 settings: they follow their autos and
// the stored configuration.
void Ds2RxRemoteCtor(int) {}

void Ds2RxRemoteDtor() {}
