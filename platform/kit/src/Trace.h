// Record of deliveries for the test interface.
#pragma once

#include "kit/types.h"

namespace kit {

void traceDelivery(HWND hwnd, int message, WPARAM wParam, LPARAM lParam);

}  // namespace kit
