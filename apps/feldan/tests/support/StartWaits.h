// The waits the design gives a start of the unit (bench/startup lists them
// too), and the bound the process tests hold a whole start to: those waits
// and room for the work on a loaded machine, well under the USB server's
// time-out, so that a start that waits it out fails.
#pragma once

#include <chrono>

namespace feldantest {

// ostrum looks for the frame buffer's segment at once and after each 1 s
// sleep; it is never up at the first look.
constexpr long kFrameBufferWaitMs = 1000;
// The sleep after the USB server's start.
constexpr long kUsbServerWaitMs = 100;
// A port's settling times at the reset to the defaults: the four pointer
// sequencers' 200 ms, the optics' power-down, the PDH and DDS clocks' PLLs,
// the pattern taps twice.
constexpr long kBringUpWaitMs = 4 * 200 + (100 + 1) + 2 * (30 + 1) + 2 * 4;
// A port's DAC calibration: 100 ms before the first of its 256 addresses and
// 5 ms at each (searched or loaded alike).
constexpr long kCalibrationWaitMs = 100 + 256 * 5;
// How long a start waits at most for the USB server to listen.
constexpr long kUsbServerTimeOutMs = 5000;
constexpr long kStartRoomMs = 3000;
static_assert(kStartRoomMs + 2000 <= kUsbServerTimeOutMs, "a start that waits out the time-out must fail the bound");

// The bound of a whole start with ports ports, with or without the frame buffer.
inline std::chrono::milliseconds StartBound(int ports, bool frameBuffer)
{
    return std::chrono::milliseconds((frameBuffer ? kFrameBufferWaitMs : 0) + kUsbServerWaitMs +
                                     ports * (kBringUpWaitMs + kCalibrationWaitMs) + kStartRoomMs);
}

}  // namespace feldantest
