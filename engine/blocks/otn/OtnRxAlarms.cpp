// OtnRxAlarmsCtor and OtnRxAlarmsDtor (OtnRxAlarms.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

#define OTNRX_ALARM(Name, List, Masking, Evaluation, Class, Inputs, Enable) CAlarmResult** List[2] = {};
#include "engine/blocks/otn/OtnRxAlarms.def"
#undef OTNRX_ALARM

}  // namespace

#define OTNRX_ALARM(Name, List, Masking, Evaluation, Class, Inputs, Enable) \
    CAlarmResult* ppAlarmResult##Name[2] = {};                              \
    Class* Evaluation[2] = {};
#include "engine/blocks/otn/OtnRxAlarms.def"
#undef OTNRX_ALARM

void OtnRxAlarmsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_ALARM(Name, List, Masking, Evaluation, Class, Inputs, Enable) \
    List[i] = NewMaskList({GENRX_UNPAREN Masking});                         \
    ppAlarmResult##Name[i] = new CAlarmResult(ppAlarmManager[i], List[i]);  \
    Evaluation[i] = new Class(ppAlarmManager[i], ppAlarmResult##Name[i], GENRX_UNPAREN Inputs, Enable[i]);
#include "engine/blocks/otn/OtnRxAlarms.def"
#undef OTNRX_ALARM
    }
}

void OtnRxAlarmsDtor()
{
#define OTNRX_ALARM(Name, List, Masking, Evaluation, Class, Inputs, Enable) \
    DeleteSlots(Evaluation);                                                \
    DeleteSlots(ppAlarmResult##Name);                                       \
    DeleteMaskLists(List);
#include "engine/blocks/otn/OtnRxAlarms.def"
#undef OTNRX_ALARM
}
