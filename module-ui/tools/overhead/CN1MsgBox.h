// The byte box of N1 (or Z5), the high-order path tandem connection byte
// (page 41907), field by field.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CN1MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41907;
    enum { ID_HEX = 51, ID_IEC = 52, ID_REI = 53, ID_OEI = 54, ID_VARIOUS = 55 };

    CN1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
};
