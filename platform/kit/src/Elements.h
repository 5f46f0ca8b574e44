// Default element colours and metrics that every new window record copies.
#pragma once

#include "kit/types.h"

namespace kit {

struct CWinRec;

inline gal_pixel rgb565(unsigned r, unsigned g, unsigned b)
{
    return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
}

// The built-in defaults (the configuration overrides them once it is read).
void resetElementDefaults();
gal_pixel defaultElementColor(int item);
int defaultElementMetric(int item);
void copyElementDefaults(CWinRec* w);
// ---- configuration (start-up): overrides of the built-in defaults ----
void setDefaultElementColor(int item, gal_pixel pixel);
void setDefaultElementMetric(int item, int value);
// ---- end configuration ----

}  // namespace kit
