// What the DS3 and SDH verdict boxes share for their signal warnings: when
// a warning holds and how it is painted (white on red, centred, one line).
#pragma once

#include <cstdint>

class CBoolResult;
class CDC;
class CGuiObject;

namespace wexa {

// The result is there, valid, not suppressed and true.
bool warningHolds(CBoolResult* result, uint8_t group);
void paintWarning(CGuiObject* box, CDC* dc, const char* text);

}  // namespace wexa
