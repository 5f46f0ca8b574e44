/*
 * Holds the home page's buttons and the conditions for opening their pages, both filled from .def
 * files. BrennHomeRefusal answers null when a page may open and otherwise the text to show.
 */
#include "module-ui/aux-pages/BrennHomeRows.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "kit/kit.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr uint32_t kVisible = WS_VISIBLE;

const SBrennHomeButton kButtons[] = {
#define HOME_BUTTON(Id, Caption, Column, Row, Style, Slot, Image, Colour) \
    {Id, Caption, Column, Row, Style, Slot, Image, Colour},
#include "module-ui/aux-pages/BrennHomeButtons.def"
#undef HOME_BUTTON
};

using Flags = CBoolParameter* const*;

// One set flag of the four is enough; unused places are null.
struct SCondition {
    int id;
    Flags flags[4];
    const char* sdhText;
    const char* sonetText;
};

const SCondition kConditions[] = {
#define HOME_CONDITION(Id, A, B, C, D, Sdh, Sonet) {Id, {A, B, C, D}, Sdh, Sonet},
#include "module-ui/aux-pages/BrennHomeConditions.def"
#undef HOME_CONDITION
};

template <class TParam>
bool isSet(TParam* const* flags, int port)
{
    // Flags are kept per port, 0 and 1. Another port or a missing parameter counts as not set.
    TParam* p = flags && port >= 0 && port <= 1 ? flags[port] : nullptr;
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

}  // namespace

const SBrennHomeButton* BrennHomeButtons(size_t* count)
{
    if (count)
        *count = sizeof kButtons / sizeof kButtons[0];
    return kButtons;
}

const char* BrennHomeButtonImage(const SBrennHomeButton& button)
{
    // A slot outside the setup's range, such as -1, selects the button's own image.
    if (button.imageSlot >= 0 && button.imageSlot < BRENNUI_SLOTS)
        return g_pBrennuiSetup->image[button.imageSlot];
    return button.image;
}

const char* BrennHomeRefusal(int buttonId, int port)
{
    for (const SCondition& c : kConditions) {
        if (c.id != buttonId)
            continue;
        for (Flags f : c.flags)
            if (f && isSet(f, port))
                return nullptr;
        // Reached when no flag is set; the port's mode picks the wording.
        return isSet(ppParamSonetMode, port) ? c.sonetText : c.sdhText;
    }
    // A button without a condition is never refused.
    return nullptr;
}
