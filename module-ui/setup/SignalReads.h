// Reads of a port's engine objects for the signal sheets and boxes. A block
// not built leaves its slots null: a missing flag reads false and a missing
// value reads -1, so a summary can leave that part out.
#pragma once

#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/ValueLabels.h"

#include <array>
#include <cstddef>

namespace signalsetup {

inline bool flag(CBoolParameter* const* array, int port)
{
    CBoolParameter* p = array[port == 1 ? 1 : 0];
    return p && p->Read(CGuiObject::getGroup());
}

inline int value(CEnumParameter* const* array, int port)
{
    CEnumParameter* p = array[port == 1 ? 1 : 0];
    return p ? static_cast<int>(p->Read(CGuiObject::getGroup())) : -1;
}

// The name of a value, or null outside the list (the caller shows the number).
template <int N>
const char* nameOf(const char* const (&names)[N], int v)
{
    return v >= 0 && v < N ? names[v] : nullptr;
}

template <size_t N>
const char* nameOf(const std::array<const char*, N>& names, int v)
{
    return v >= 0 && static_cast<size_t>(v) < N ? names[v] : nullptr;
}

inline const char* nameOf(const valuelabels::SLabels& names, int v)
{
    return v >= 0 && v < names.count ? names.names[v] : nullptr;
}

}  // namespace signalsetup
