/*
 * Fills the item tables behind the boxes' lists and adapts the message functions to the FDecoder
 * form that rows use. fillLists builds the SDH and SONET, linear and ring variants in one go,
 * whatever the port uses, so a box only has to choose a table. The tables are shared by all boxes
 * and rewritten at each call. The decoders work on a code already cut out of the byte.
 */
#include "module-ui/tools/overhead/OhBoxLists.h"

#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/CS1MsgBox.h"
#include "module-ui/tools/overhead/CV5MsgBox.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

namespace ohbox {

_QUORCTRL_COMBOBOXITEM pC2SdhInfo[21], pC2SonetInfo[49], pV5MessageInfo[8];
_QUORCTRL_COMBOBOXITEM pK1LinRequestInfo[16], pK1RingRequestInfo[16];
_QUORCTRL_COMBOBOXITEM pK2LinModeSdhInfo[8], pK2LinModeSonetInfo[8], pK2RingModeSdhInfo[8], pK2RingModeSonetInfo[8];
_QUORCTRL_COMBOBOXITEM pK2LinPathInfo[2] = {{0, "1+1"}, {1, "1:n"}};
_QUORCTRL_COMBOBOXITEM pK2RingPathInfo[2] = {{0, "Short"}, {1, "Long"}};
_QUORCTRL_COMBOBOXITEM pS1SdhInfo[16], pS1SonetInfo[16];

namespace {

// The flags alone decide which lists a code enters, whatever its texts are.
struct SC2Row {
    int code;
    const char* sdh;
    const char* sonet;
    bool inSdh;
    bool inSonet;
};

const SC2Row kC2[] = {
#define C2_MSG(Code, Sdh, Sonet, InSdh, InSonet) {Code, Sdh, Sonet, InSdh != 0, InSonet != 0},
#include "module-ui/tools/overhead/C2Messages.def"
#undef C2_MSG
};

struct SK1Row {
    const char* linear;
    const char* ringList;
};

// The position in the array is the code: the macro drops Nibble, so the rows must run from 0 to 15
// in order.
const SK1Row kK1[16] = {
#define K1_REQUEST(Nibble, Linear, Ring, RingList) {Linear, RingList},
#include "module-ui/tools/sdh/ApsTexts.def"
#undef K1_REQUEST
};

// Indexed by code too, with the Code column dropped, so the row order counts here as well.
const char* const kS1Sdh[16] = {
#define S1_MSG(Code, Sdh, Sonet) Sdh,
#include "module-ui/tools/overhead/S1Messages.def"
#undef S1_MSG
};

const char* const kS1Sonet[16] = {
#define S1_MSG(Code, Sdh, Sonet) Sonet,
#include "module-ui/tools/overhead/S1Messages.def"
#undef S1_MSG
};

void fillC2()
{
    // Static because the list items keep pointers to these texts after the return. The longest,
    // "STS 28 Defect", takes 14 of the 16 bytes.
    static char defects[28][16];
    // Both counters restart at 0, so a repeated call overwrites the same entries; rows beyond a
    // table's size are left out.
    int sdh = 0, sonet = 0;
    for (const SC2Row& r : kC2) {
        if (r.inSdh && sdh < 21)
            pC2SdhInfo[sdh++] = {r.code, r.sdh};
        if (r.inSonet && sonet < 49)
            pC2SonetInfo[sonet++] = {r.code, r.sonet};
    }
    // The defect codes follow the table's own rows, from 0xE1 for STS 1 to 0xFC for STS 28, as far
    // as the 49 entries reach.
    for (int n = 1; n <= 28 && sonet < 49; ++n) {
        std::snprintf(defects[n - 1], sizeof defects[0], "STS %d Defect", n);
        pC2SonetInfo[sonet++] = {0xE0 + n, defects[n - 1]};
    }
}

}  // namespace

void fillLists()
{
    fillC2();
    for (int i = 0; i < 8; ++i)
        pV5MessageInfo[i] = {i, CV5MsgBox::getV5Message(i)};
    for (int i = 0; i < 16; ++i) {
        pK1LinRequestInfo[i] = {i, kK1[i].linear};
        pK1RingRequestInfo[i] = {i, kK1[i].ringList};
        pS1SdhInfo[i] = {i, kS1Sdh[i]};
        pS1SonetInfo[i] = {i, kS1Sonet[i]};
    }
    for (int i = 0; i < 8; ++i) {
        // The first flag selects ring, the second SONET.
        pK2LinModeSdhInfo[i] = {i, CK2MsgBox::getK2Status(false, false, i)};
        pK2LinModeSonetInfo[i] = {i, CK2MsgBox::getK2Status(false, true, i)};
        pK2RingModeSdhInfo[i] = {i, CK2MsgBox::getK2Status(true, false, i)};
        pK2RingModeSonetInfo[i] = {i, CK2MsgBox::getK2Status(true, true, i)};
    }
}

bool sonetMode(int port)
{
    return sdhtools::sonet(sdhtools::portOf(port));
}

bool ringDecode(int port)
{
    // A null parameter gives false, as the value 0 does.
    CEnumParameter* decode = ppParamRxSdhApsDecode[sdhtools::portOf(port)];
    return decode && decode->Read(CGuiObject::getGroup()) != 0;
}

const char* c2Decoder(int port, int code)
{
    return CC2MsgBox::getC2Message(port, code);
}

const char* v5Decoder(int, int code)
{
    return CV5MsgBox::getV5Message(code);
}

const char* k1Decoder(int port, int code)
{
    return CK1MsgBox::getK1Message(port, code);
}

const char* k2PathDecoder(int port, int code)
{
    // Only bit 0 counts: a code of 3 is looked up as 1.
    return CK2MsgBox::getK2Path(port, static_cast<char>(code & 1));
}

const char* k2StatusDecoder(int port, int code)
{
    return CK2MsgBox::getK2Message(port, code);
}

const char* s1Decoder(int port, int code)
{
    return CS1MsgBox::getS1Message(port, code);
}

const char* channelDecoder(int, int code)
{
    static const char* const kNumbers[16] = {"NULL", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                             "8",    "9", "10", "11", "12", "13", "14", "15"};
    // The mask keeps the index within the 16 texts: 12 gives "12", and 18 would give "2".
    return kNumbers[code & 15];
}

}  // namespace ohbox
