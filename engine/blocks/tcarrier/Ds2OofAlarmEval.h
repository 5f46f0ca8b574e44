// Out of frame and loss of frame of the DS2 inside a DS3, from the DS2 OOF
// status bit: declared as at the DS3 level (LOF from the 22nd consecutive
// OOF tick on).
#pragma once

#include "engine/blocks/tcarrier/Ds3OofAlarmEval.h"

class CCDs2OofAlarmEval : public CCDs3OofAlarmEval {
public:
    CCDs2OofAlarmEval(CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof, CBoolSample* sample,
                      CBoolParameter* enable);
};
