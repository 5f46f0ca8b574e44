// The byte box of every overhead byte without a decoder of its own (page
// 41901): the byte's name and meaning, the Through row while the payload is
// passed through, and the byte as two hexadecimal and as eight binary
// digits. Opened from the analyser it follows the received byte every half
// second; from the generator, when editable, it writes what is typed and
// shows what the engine then holds.
#pragma once

#include "module-ui/tools/overhead/CByteBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"

class CUint8ArrayAccess;

class CNormalMsgBox : public CByteBox {
public:
    static constexpr int PAGE_ID = 41901;
    enum { ID_THRU = ohbox::kThruId, ID_HEX = 52, ID_BINARY = 53 };

    CNormalMsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                  int channel, bool editable);

    // The description of a byte name in the port's naming; null for none.
    static const char* getDescription(int port, const char* byteName);
};
