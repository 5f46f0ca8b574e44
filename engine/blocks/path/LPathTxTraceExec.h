// The J2 trace memory of a VC-11 or VC-12, or the J1 memory of a low-order
// VC-3: the high-order trace's frames from the low-order trace settings
// ("TX:SDH:LP:TRACE16", "TX:SDH:LP:TRACE64", "TX:SDH:LP:TRACE:LEN", whose
// values 16BYTES and 64BYTES match the high-order ones). An attached
// indicator (LP-TIM insertion) inverts the first byte of each copy.
#pragma once

#include "engine/blocks/path/HPathTxTraceExec.h"

class CLPathTraceExec : public CHPathTraceExec {
public:
    // enable may be null.
    CLPathTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace64, CUint8ArrayParameter* trace16,
                    CEnumParameter* length, CBoolParameter* enable);
};
