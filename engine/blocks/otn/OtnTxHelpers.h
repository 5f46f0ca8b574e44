// The deletion of a per-instance, per-level table (the tandem connections).
#pragma once

#include "engine/blocks/otn/OtnTxParams.h"

// Deletes what every slot holds and leaves them null.
template <typename T>
void DeleteLevels(T* (&slots)[2][kOtnTcmLevels])
{
    for (auto& levels : slots) {
        for (T*& slot : levels) {
            delete slot;
            slot = nullptr;
        }
    }
}
