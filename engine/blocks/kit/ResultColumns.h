// Column values of the result tables (ResultRows.inc).
#pragma once

// Whether a result's value is in the saved results text.
constexpr bool kSaved = true;
constexpr bool kNotSaved = false;
