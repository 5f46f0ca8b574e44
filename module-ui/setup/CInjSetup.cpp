#include "module-ui/setup/CInjSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CInjLabel.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <cstdio>

namespace {

using namespace injnames;

constexpr int kTcmLevels = 6;
CBoolParameter* const kNoObject[2] = {nullptr, nullptr};
const SInjTable kNoNames{nullptr, 0};

// The object of a row: the port's own, or its entry of a TCM level.
template <class T>
T* objectOf(T* const* array, int p, int level)
{
    return level == 0 ? array[p] : array[p * kTcmLevels + level - 1];
}

// The caption shows always; a conditioned one only once its flag exists.
CGuiObject* makeLabel(const char* title, CBoolParameter* const* array, int p, int, const SInjTable&)
{
    if (array == kNoObject)
        return new CGuiLabel(title, nullptr);
    return signalsetup::makeIf<CGuiLabel>(array[p] != nullptr, title, array[p]);
}

// An enumerated row is made only when its names cover every value.
CGuiObject* makeEnum(const char* title, CEnumParameter* const* array, int p, int level, const SInjTable& names)
{
    CEnumParameter* e = objectOf(array, p, level);
    return signalsetup::makeIf<CGuiEnumParameter>(e && e->getNumberOfEnums() <= names.count, e, title, names.names,
                                                  static_cast<CBoolParameter*>(nullptr));
}

CGuiObject* makeUint32(const char* title, CUint32Parameter* const* array, int p, int level, const SInjTable&)
{
    CUint32Parameter* u = objectOf(array, p, level);
    return signalsetup::makeIf<CGuiUint32Parameter>(u != nullptr, u, title);
}

constexpr int kRowCount = 0
#define INJ_ROW(...) +1
#include "module-ui/setup/InjSetupRows.def"
#undef INJ_ROW
    ;
static_assert(kRowCount == CInjSetup::ROWS, "one row per slot");

}  // namespace

CInjSetup::CInjSetup(int port) : CConfigGridPage("Alarm/Error Injection")
{
    const int p = port == 1 ? 1 : 0;
    const bool sonet = signalsetup::flag(ppParamSonetMode, p);
    signalsetup::fillPlaceholders(m_pRows, ROWS);
    int row = 0;
#define INJ_ROW(Kind, SonetTitle, SdhTitle, Array, Level, SonetNames, SdhNames) \
    m_pRows[row++] = make##Kind(sonet ? SonetTitle : SdhTitle, Array, p, Level, sonet ? SonetNames : SdhNames);
#include "module-ui/setup/InjSetupRows.def"
#undef INJ_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CInjSetup::~CInjSetup()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    signalsetup::deleteRows(m_pRows, ROWS);
}

int CInjSetup::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", ">Home>Alarm/Error");
    return 1;
}
