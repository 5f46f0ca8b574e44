// The byte box of N2 (or Z6), the low-order path tandem connection byte
// (page 41908), field by field.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CN2MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41908;
    enum { ID_HEX = 51, ID_BIP = 52, ID_SET = 53, ID_AIS = 54, ID_REI = 55, ID_OEI = 56, ID_VARIOUS = 57 };

    CN2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
};
