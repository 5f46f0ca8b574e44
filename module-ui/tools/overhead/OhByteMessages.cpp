#include "module-ui/tools/overhead/OhByteMessages.h"

#include "module-ui/tools/sdh/SdhToolRows.h"

#include <cstdio>

namespace {

const char* const s1MsgSdh[16] = {
#define S1_MSG(Code, Sdh, Sonet) Sdh,
#include "module-ui/tools/overhead/S1Messages.def"
#undef S1_MSG
};

const char* const s1MsgSonet[16] = {
#define S1_MSG(Code, Sdh, Sonet) Sonet,
#include "module-ui/tools/overhead/S1Messages.def"
#undef S1_MSG
};

struct SC2Msg {
    int code;
    const char* sdh;
    const char* sonet;
};

const SC2Msg c2Msg[] = {
#define C2_MSG(Code, Sdh, Sonet, InSdh, InSonet) {Code, Sdh, Sonet},
#include "module-ui/tools/overhead/C2Messages.def"
#undef C2_MSG
};

const char* const v5Msg[8] = {"Unequip",   "Reserved",          "Async", "Bit sync", "Byte sync",
                              "Ext label", "O.181 Test signal", "VC-AIS"};

// "STS 1 Defect" to "STS 28 Defect" for 0xE1 to 0xFC.
const char* stsDefect(int n)
{
    static char texts[28][16];
    char* t = texts[n - 1];
    if (!t[0])
        std::snprintf(t, sizeof texts[0], "STS %d Defect", n);
    return t;
}

bool sonet(int port)
{
    return sdhtools::sonet(sdhtools::portOf(port));
}

}  // namespace

const char* CS1MsgBox::getS1Message(int port, int code)
{
    return (sonet(port) ? s1MsgSonet : s1MsgSdh)[code & 15];
}

const char* CC2MsgBox::getC2Message(int port, int code)
{
    const bool s = sonet(port);
    if (s && code >= 0xE1 && code <= 0xFC)
        return stsDefect(code - 0xE0);
    for (const SC2Msg& m : c2Msg)
        if (m.code == code)
            return s ? m.sonet : m.sdh;
    return "Reserved";
}

const char* CV5MsgBox::getV5Message(int code)
{
    return code >= 0 && code < 8 ? v5Msg[code] : "Err label";
}
