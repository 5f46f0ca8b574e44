// What the layer grids and tapes share: the port they read, the label of the
// naming in force, and the condition of a row.
#pragma once

#include <cstddef>

class CBoolParameter;

namespace layers {

// Ports other than 1 read port 0.
inline int Port(int port)
{
    return port == 1 ? 1 : 0;
}

// The SONET text while the port's "SONET" reads true, else the SDH text; a
// label of one form (the same text twice) never reads the mode.
const char* Label(int port, const char* sdh, const char* sonet);

// A row's condition: the port's element, or none for a row always shown.
// `missing` when the table names a condition the engine does not have.
struct SCondition {
    CBoolParameter* parameter;
    bool missing;
};
constexpr std::nullptr_t always = nullptr;
inline SCondition Condition(std::nullptr_t, int)
{
    return {nullptr, false};
}
inline SCondition Condition(CBoolParameter* const* array, int port)
{
    return {array[port], array[port] == nullptr};
}

}  // namespace layers
