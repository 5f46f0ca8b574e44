// The decoding of S1, C2 and V5 that their byte boxes and the overhead
// page's summary share. The SDH or SONET naming follows the port's mode,
// read at each call.
#pragma once

class CS1MsgBox {
public:
    // The status of S1's low nibble (other bits ignored).
    static const char* getS1Message(int port, int code);
};

class CC2MsgBox {
public:
    static const char* getC2Message(int port, int code);
};

class CV5MsgBox {
public:
    // The signal label of a 3-bit code; "Err label" for any other value.
    static const char* getV5Message(int code);
};
