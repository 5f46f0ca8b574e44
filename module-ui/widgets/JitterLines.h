// The jitter scans' lines (JitterLines.def): which line a port's receiver is
// on, and for it the tolerance and transfer scans' tables and masks, the
// graph axes and the largest jitter the transmitter generates.
#pragma once

#include "module-ui/widgets/GraphAxis.h"

#include <cstdint>

class CLineList;
struct JtfScanTuple;

enum eJitterLine : int32_t {
    kJitterLineNone = -1,
#define JITTER_LINE(Line, ...) Line,
#include "module-ui/widgets/JitterLines.def"
};

struct SJitterLine {
    CLineList* const* mtjMask;  // the engine's global: null while the block is not built
    const uint32_t* mtjScan;    // kMtjScanFrequencies frequencies in Hz
    CLineList* const* jtfMask;
    const JtfScanTuple* jtfScan;
    int32_t jtfPoints;
    SGraphAxis mtjX, mtjY, jtfX, jtfY;
    float (*maxJitter)(uint32_t frequency);  // UI at a frequency in Hz
};

// The port's line from its committed receive setup: STM-1 while the
// receiver is optical STM-1, else on a PDH line by its high rate (2M, 34M,
// 1.5M, 45M); none for any other signal.
eJitterLine jitterLineOf(int port);
// The line's row; null for none.
const SJitterLine* jitterLine(eJitterLine line);
// The axes of a graph without a line: 0 to 0, which draw nothing.
constexpr SGraphAxis kNoGraphAxis{0.0f, 0.0f, false};
