// The byte box of G1, the high-order (or VC-3) path status (page 41909):
// the REI count, the RDI bits and the spare bit.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CG1MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41909;
    enum { ID_HEX = 51, ID_REI = 52, ID_RDI = 53, ID_SPARE = 54 };

    CG1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
};
