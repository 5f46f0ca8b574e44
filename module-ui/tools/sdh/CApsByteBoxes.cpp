/*
 * Turns the request nibble of K1 and the architecture and status bits of K2 into text. The port's
 * decoding setting chooses between linear and ring wording, and the status text also depends on
 * SDH or SONET naming. The numbers are masked before they index a table.
 */
#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Rows land here by position and the Nibble argument is dropped, so ApsTexts.def must list them in
// nibble order from 0.
const char* const k1LinRequest[16] = {
#define K1_REQUEST(Nibble, Linear, Ring, RingList) Linear,
#include "module-ui/tools/sdh/ApsTexts.def"
#undef K1_REQUEST
};

const char* const k1RingRequest[16] = {
#define K1_REQUEST(Nibble, Linear, Ring, RingList) Ring,
#include "module-ui/tools/sdh/ApsTexts.def"
#undef K1_REQUEST
};

// Ring decoding while the setting is anything but linear.
bool ring(int port)
{
    CEnumParameter* decode = ppParamRxSdhApsDecode[sdhtools::portOf(port)];
    // A port without the parameter decodes as linear.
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

const char* CK2MsgBox::getK2Status(bool ring, bool sonet, int code)
{
    struct SRow {
        const char* text[4];
    };
    // Built at each call: the slot texts may change with the language.
    const SRow rows[8] = {
#define K2_STATUS(Code, LinSdh, LinSonet, RingSdh, RingSonet) {{LinSdh, LinSonet, RingSdh, RingSonet}},
#include "module-ui/tools/sdh/K2Status.def"
#undef K2_STATUS
    };
    // Ring adds 2 and SONET adds 1: ring with SONET naming takes text 3, linear with SDH naming
    // text 0.
    return rows[code & 7].text[(ring ? 2 : 0) + (sonet ? 1 : 0)];
}

const char* CK2MsgBox::getK2Message(int port, int code)
{
    return getK2Status(ring(port), sdhtools::sonet(sdhtools::portOf(port)), code);
}
