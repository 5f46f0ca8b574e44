// The byte box of S1, the synchronisation status (page 41906): the byte,
// its upper half and its status code with the code's meaning.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CS1MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41906;
    enum { ID_THRU = 51, ID_HEX = 52, ID_CHANNEL = 53, ID_STATUS = 54, ID_STATUS_TEXT = 55 };

    CS1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);

    // The status of S1's low nibble in the port's naming now (other bits
    // ignored).
    static const char* getS1Message(int port, int code);
};
