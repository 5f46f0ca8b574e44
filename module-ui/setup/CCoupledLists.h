// The coupled signal lists in page order, with their slot counts and the
// populate operation of each (the coupled sheets' own).
#pragma once

class CGuiObject;

namespace coupledlists {
enum { HIERARCHY_LIST, INTERFACE_LIST, STRUCTURE_LIST, PAYLOAD_LIST, PATTERN_LIST, LISTS };
constexpr int HIERARCHY = 9;
constexpr int INTERFACE = 69;
constexpr int STRUCTURE = 15;
constexpr int PAYLOAD = 20;
constexpr int PATTERN = 30;

struct SList {
    int slots;
    void (*populate)(int port, CGuiObject** slots);
};
// Indexed by the list.
extern const SList kLists[LISTS];
}  // namespace coupledlists
