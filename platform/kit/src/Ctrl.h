// The kit's stock control classes.
#pragma once

namespace kit {

// "static", then "trackbar"; false when one cannot be registered.
bool registerStockClasses();

bool registerStaticClass();
bool registerTrackbarClass();

}  // namespace kit
