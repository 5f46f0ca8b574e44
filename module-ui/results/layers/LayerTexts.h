// The layer labels still without a string-table slot (LayerTexts.def), by
// their slot names; a layer source takes them with `using namespace
// layers::texts;`, so a slot given later is found under the same name.
#pragma once

namespace layers {
namespace texts {

#define LAYER_TEXT(Name, Text) constexpr const char* Name = Text;
#include "module-ui/results/layers/LayerTexts.def"
#undef LAYER_TEXT

}  // namespace texts
}  // namespace layers
