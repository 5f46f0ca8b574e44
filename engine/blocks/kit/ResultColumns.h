// Column values of the result tables (ResultRows.inc).
#pragma once

// Whether a result's value is in the saved results text.
constexpr bool kSaved = true;
constexpr bool kNotSaved = false;

// A float result that is a ratio (errored units per unit received): it reads
// in the exponent form wherever it is shown (engine/measure/ResultDisplay.h).
constexpr bool kRatio = true;
