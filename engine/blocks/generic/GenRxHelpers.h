// Small helpers of the block's builders and classes: registration of an
// auto or rule on the parameters it watches (in argument order) and its
// undoing, an executable's registration held for its lifetime, and the
// deletion of a per-instance pair of slots.
#pragma once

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

// Deletes what both slots hold and leaves them null.
template <typename T>
void DeleteSlots(T* (&slots)[2])
{
    for (T*& slot : slots) {
        delete slot;
        slot = nullptr;
    }
}

// A table's parenthesised argument list, without its parentheses.
#define GENRX_UNPAREN(...) __VA_ARGS__
