// The byte box of V5, the low-order path overhead byte (page 41903): its
// BIP-2, REI, RFI and RDI bits, shown only, and its signal label, which the
// generator sets as digits or from the list.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CV5MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41903;
    enum { ID_HEX = 51, ID_BIP = 52, ID_REI = 53, ID_RFI = 54, ID_LABEL = 55, ID_LABEL_TEXT = 56, ID_RDI = 57 };

    CV5MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);

    // The signal label of a 3-bit code; "Err label" for any other value.
    static const char* getV5Message(int code);
};
