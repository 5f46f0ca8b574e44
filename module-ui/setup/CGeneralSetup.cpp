/*
 * Builds the General column for one port from rows listed in GeneralSetupRows.def, which the
 * constructor expands into calls of makeBool and makeEnum. The finished array goes to the grid,
 * while the page keeps ownership of the widgets and deletes them itself.
 */
#include "module-ui/setup/CGeneralSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"

namespace generalsetup {
// Value 0 is the unbalanced input, 1 the balanced one, as the transmit
// interface sheet names them.
const char* const kClockPort[2] = {"Unbalanced RX2", "Balanced RX2"};
}  // namespace generalsetup

namespace {

const char* const* const kOnOff = CGuiBoolParameter::m_pStaticText;
const char* const kApsProtocol[] = {"Linear", "Ring"};
const char* const kNetworkNaming[] = {"SDH", "SONET"};
const char* const kBulkColumns[] = {"86", "88"};
const char* const kClockSource[] = {"Internal", "TX Clock Src", "External"};
const char* const* const kClockPort = generalsetup::kClockPort;
const char* const kClockKind[] = {"1.5MHz", "2MHz", "1.5Mbit/s", "2Mbit/s"};
const char* const kAuxLineCode[] = {
#include "engine/values/LineCodesAux.def"
};

CGuiObject* makeBool(CBoolParameter* parameter, const char* title, const char* const* names)
{
    return parameter ? new CGuiBoolParameter(parameter, title, names, nullptr) : nullptr;
}

CGuiObject* makeEnum(CEnumParameter* parameter, const char* title, const char* const* names)
{
    return parameter ? new CGuiEnumParameter(parameter, title, names, nullptr) : nullptr;
}

}  // namespace

CGeneralSetup::CGeneralSetup(int port) : CConfigGridPage("General")
{
    port = port == 1 ? 1 : 0;
    // Every slot starts as the shared placeholder, so a slot the row list does not reach still
    // holds a valid pointer.
    for (CGuiObject*& row : m_pRows)
        row = &CGuiObjectGrid::g_EvilParam;
    int slot = 0;
// Kind is pasted onto make, so Bool calls makeBool and Enum calls makeEnum. Nothing checks slot,
// so the list may hold at most ROWS entries, 11.
#define GENERAL_ROW(Title, Kind, Array, Names) m_pRows[slot++] = make##Kind(Array[port], Title, Names);
#include "module-ui/setup/GeneralSetupRows.def"
#undef GENERAL_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CGeneralSetup::~CGeneralSetup()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    for (CGuiObject*& row : m_pRows) {
        // The placeholder is a shared static object and must not be deleted; a null row needs no
        // test, as delete ignores null.
        if (row != &CGuiObjectGrid::g_EvilParam)
            delete row;
        row = nullptr;
    }
}
