// The low-order path's TU-LOP, above this block's LP UNEQ. Reached through
// here because the low-order path block names its own detectors as this
// block's alarm table names its own (ppAlarmEvalLpUneqVc3 ...), so the two
// tables never meet in one file.
#pragma once

class CAlarmResult;

// TU-LOP of instance i.
CAlarmResult* TcmRxTuLop(int i);
