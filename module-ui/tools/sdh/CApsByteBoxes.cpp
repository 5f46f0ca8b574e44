#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

const char* const k1LinRequest[16] = {
#define K1_REQUEST(Nibble, Linear, Ring) Linear,
#include "module-ui/tools/sdh/ApsTexts.def"
#undef K1_REQUEST
};

const char* const k1RingRequest[16] = {
#define K1_REQUEST(Nibble, Linear, Ring) Ring,
#include "module-ui/tools/sdh/ApsTexts.def"
#undef K1_REQUEST
};

// Ring decoding while the setting is anything but linear.
bool ring(int port)
{
    CEnumParameter* decode = ppParamRxSdhApsDecode[sdhtools::portOf(port)];
    return decode && decode->Read(CGuiObject::getGroup()) != 0;
}

}  // namespace

const char* CK1MsgBox::getK1Message(int port, int nibble)
{
    const int n = nibble & 15;
    return ring(port) ? k1RingRequest[n] : k1LinRequest[n];
}

const char* CK2MsgBox::getK2Path(int port, char bit)
{
    const bool set = (bit & 1) != 0;
    if (ring(port))
        return set ? "Long" : "Short";
    return set ? "1:n" : "1+1";
}

const char* CK2MsgBox::getK2Message(int port, int code)
{
    const int c = code & 7;
    const bool sonet = sdhtools::sonet(sdhtools::portOf(port));
    if (c == 6)
        return sonet ? g_pMsRdiStrSonet : g_pMsRdiStrSdh;
    if (c == 7)
        return sonet ? g_pMsAisStrSonet : g_pMsAisStrSdh;
    static const char* const linear[6] = {"Future use", "Future use", "Future use",
                                          "Future use", "Uni-direct", "Bi-direct"};
    static const char* const ringed[6] = {nullptr, "Bridged", "Bridge & Sw", "Not used", "Not used", "Not used"};
    if (!ring(port))
        return linear[c];
    return c == 0 ? g_pIdleStr : ringed[c];
}
