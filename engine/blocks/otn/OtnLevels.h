// The tandem connections of the OTN transmitter: its objects of a level are
// kOtnTcmLevels per instance, ROW_GRID rows of arrays Array[kSlots][kOtnTcmLevels]
// (level k = 0 to 5 for TCM1 to TCM6).
#pragma once

constexpr int kOtnTcmLevels = 6;
