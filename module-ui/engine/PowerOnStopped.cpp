/*
 * Gathers one port's run flags from four per-instance parameter arrays.
 */
#include "module-ui/engine/PowerOnStopped.h"

#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"

std::vector<CBoolParameter*> BrennPowerOnStopped(int port)
{
    std::vector<CBoolParameter*> stopped;
    if (port < 0 || port > 1)
        return stopped;
    for (CBoolParameter* const* run :
         {ppParamTxInjError, ppParamTxInjAlarm, ppParamTxSdhAuPtrGen, ppParamTxSdhTuPtrGen}) {
        // Null slots are skipped, so the list holds zero to four flags.
        if (run[port] != nullptr)
            stopped.push_back(run[port]);
    }
    return stopped;
}
