// The value a bool input must have for an auto's or rule's condition to
// hold, for the rows that build them: CAndAuto(a, b, out, kWhenSet, kWhenClear)
// is out = a and not b.
#pragma once

constexpr bool kWhenSet = true;
constexpr bool kWhenClear = false;
