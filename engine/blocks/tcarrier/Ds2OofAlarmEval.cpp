#include "engine/blocks/tcarrier/Ds2OofAlarmEval.h"

CCDs2OofAlarmEval::CCDs2OofAlarmEval(CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof, CBoolSample* sample,
                                     CBoolParameter* enable)
    : CCDs3OofAlarmEval("CCDs2OofAlarmEval", manager, oof, lof, sample, enable)
{
}
