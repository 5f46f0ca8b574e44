// InitGDI / TerminateGDI: the fonts and the cached stock bitmaps.
#include "platform/kit/src/BitmapStock.h"
#include "platform/kit/src/FontRegistry.h"

#include "kit/gdi.h"

extern "C" BOOL InitGDI(void)
{
    return kit::fontsStart() ? TRUE : FALSE;
}

extern "C" void TerminateGDI(void)
{
    kit::releaseStockBitmaps();
    kit::fontsStop();
}
