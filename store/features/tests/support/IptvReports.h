// The IPTV analyser's reports as it sends them: 20400 (the channels the
// probe found) and 20401 (the analysis of a transport stream of 24 program
// entries), every byte the records do not read set to a pattern, so that a
// value taken from the wrong place shows.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <cstdint>

namespace featuretest {

// count channels "239.1.1.<n>" on ports 5000 + n, every other one multicast.
stIPC_IPTV_probe iptvProbeReport(int count = 3);

// The stream's counters and scores, with program entry i numbered 101 + i:
// PMT PID 4096 + i, video PID 256 + 16 i, audio PID 257 + 16 i, CAT PID 1,
// NIT PID 16, 1 + i % 2 video and 1 + i % 3 audio PIDs, descriptions
// "MPEG-2 Video <i>" and "MPEG-1 Layer II <i>". The index chooses the
// entry the document describes.
stIPC_IPTV_analys iptvAnalysReport(uint32_t index = 2);

}  // namespace featuretest
