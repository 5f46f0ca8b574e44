// Column values of the parameter tables (ParamRows.inc).
#pragma once

#include "engine/blocks/kit/Slots.h"

class CBoolParameter;

// The validity column of a parameter that always applies.
inline CBoolParameter* const kAlways[kSlots] = {};
// The key column of an internal parameter, never saved.
inline const char* const kNoKey = nullptr;
