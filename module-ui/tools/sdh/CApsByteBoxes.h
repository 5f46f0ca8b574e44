// The K1 and K2 byte boxes' decoding of the APS bytes. Linear or ring
// decoding follows the port's receive APS decoding setting, read at each call.
#pragma once

class CK1MsgBox {
public:
    // The request text of the K1 request nibble (0 to 15; other bits ignored).
    static const char* getK1Message(int port, int nibble);
};

class CK2MsgBox {
public:
    // The text of the K2 architecture bit (bit 3 moved to bit 0).
    static const char* getK2Path(int port, char bit);
    // The status text of K2's mode bits (0 to 7; other bits ignored), by the
    // decoding and the SDH or SONET naming.
    static const char* getK2Message(int port, int code);
};
