// The byte box of C2, the high-order (or VC-3) path signal label (page
// 41902): the byte as hexadecimal and binary digits and its label, which the
// generator chooses from the list of its naming. A byte whose code the list
// lacks shows the "Unknown" item at the list's end.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"

class CUint8ArrayAccess;

class CC2MsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41902;
    enum { ID_HEX = 51, ID_BINARY = 52, ID_LABEL = 53 };

    CC2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);

    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The C2 meaning of a code in the port's naming now; "Reserved" for an
    // unlisted code.
    static const char* getC2Message(int port, int code);

private:
    void showUnknown();
};
