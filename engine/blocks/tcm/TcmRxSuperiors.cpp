/*
 * Looks up one low-order path alarm result; i must be an instance already built.
 */
#include "engine/blocks/tcm/TcmRxSuperiors.h"

#include "engine/blocks/path/LPathRxMeasure.h"

CAlarmResult* TcmRxTuLop(int i)
{
    return ppAlarmResultSdhTuLop[i];
}
