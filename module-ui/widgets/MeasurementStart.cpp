#include "module-ui/widgets/MeasurementStart.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/measure/Result.h"

bool MeasurementStarted(int port, uint8_t group)
{
    if (port != 0 && port != 1)
        return false;
    const CUint32Result* start = ppResultStimCnt[port];
    return start != nullptr && start->IsValid(group);
}
