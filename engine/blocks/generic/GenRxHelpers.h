// Being replaced: the block kit (engine/blocks/kit/Slots.h) and the
// registration guards (engine/core/Registration.h) hold what this held.
#pragma once

#include "engine/blocks/kit/Slots.h"
#include "engine/core/Registration.h"

template <typename TClient, typename... TParameters>
void RegisterOn(TClient* client, TParameters*... parameters)
{
    (parameters->Register(client), ...);
}

template <typename TClient, typename... TParameters>
void UnregisterFrom(TClient* client, TParameters*... parameters)
{
    (parameters->Unregister(client), ...);
}

#define GENRX_UNPAREN SLOT_UNPAREN
