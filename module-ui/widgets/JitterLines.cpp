#include "module-ui/widgets/JitterLines.h"

#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/core/Parameter.h"

namespace {

const SJitterLine kLines[] = {
#define JITTER_LINE(Line, MtjMask, MtjScan, JtfMask, JtfScan, XMin, MtjXMax, MtjYMax, JtfXMax, MaxJitter) \
    {&MtjMask,                                                                                            \
     MtjScan,                                                                                             \
     &JtfMask,                                                                                            \
     JtfScan,                                                                                             \
     ScanPoints(JtfScan),                                                                                 \
     {XMin, MtjXMax, true},                                                                               \
     {0.01f, MtjYMax, true},                                                                              \
     {XMin, JtfXMax, true},                                                                               \
     {-80.0f, 10.0f, false},                                                                              \
     &MaxJitter},
#include "module-ui/widgets/JitterLines.def"
};

// The receiver's high rates of the PDH lines.
eJitterLine lineOfHiRate(int32_t rate)
{
    switch (rate) {
    case 0: return kJitterLine2M;
    case 1: return kJitterLine34M;
    case 3: return kJitterLine1M5;
    case 4: return kJitterLine45M;
    default: return kJitterLineNone;
    }
}

template <typename T, size_t N>
T* slot(T* (&array)[N], int port)
{
    return port >= 0 && size_t(port) < N ? array[port] : nullptr;
}

}  // namespace

eJitterLine jitterLineOf(int port)
{
    CBoolParameter* stm1 = slot(ppParamRxSdhStm1o, port);
    if (stm1 && stm1->Read(0))
        return kJitterLineStm1;
    CBoolParameter* pdh = slot(ppParamRxPdhLine, port);
    CEnumParameter* rate = slot(ppParamRxPdhHiRate, port);
    if (pdh && pdh->Read(0) && rate)
        return lineOfHiRate(rate->Read(0));
    return kJitterLineNone;
}

const SJitterLine* jitterLine(eJitterLine line)
{
    const int n = int(sizeof kLines / sizeof *kLines);
    return line >= 0 && line < n ? &kLines[line] : nullptr;
}
