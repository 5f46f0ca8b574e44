// SequenceMasksCtor and SequenceMasksDtor (SequenceMasks.def).
#include "engine/blocks/sequence/SequenceMasks.h"

#include <initializer_list>
#include <iterator>

namespace {

struct SPoint {
    float x;
    float y;
};

// Kind is the concrete line list to create; the caller owns the returned mask.
template <typename Kind>
CLineList* MakeMask(const char* name, std::initializer_list<SPoint> points)
{
    CLineList* mask = new Kind(name);
    for (const SPoint& p : points)
        mask->addPoint(p.x, p.y);
    return mask;
}

}  // namespace

#define MASK(Global, Kind, Name, Points) CLineList* Global = nullptr;
#include "engine/blocks/sequence/SequenceMasks.def"

// A row's points stand in parentheses so that their commas do not split the macro argument. This
// strips them: ({1, 2}, {3, 4}) becomes {1, 2}, {3, 4}.
#define MASK_UNPAREN(...) __VA_ARGS__

void SequenceMasksCtor()
{
// A mask that already exists is kept, so a repeated call creates nothing.
#define MASK(Global, Kind, Name, Points) \
    if (Global == nullptr)               \
        Global = MakeMask<Kind>(Name, {MASK_UNPAREN Points});
#include "engine/blocks/sequence/SequenceMasks.def"
}

void SequenceMasksDtor()
{
    CLineList** masks[] = {
#define MASK(Global, Kind, Name, Points) &Global,
#include "engine/blocks/sequence/SequenceMasks.def"
    };
    // Deletes in reverse table order; the null lets SequenceMasksCtor build the mask again.
    for (auto m = std::rbegin(masks); m != std::rend(masks); ++m) {
        delete **m;
        **m = nullptr;
    }
}
