// The bottom strip of the platform's question dialogs: "OK" (1) and
// "Abort" (3).
#pragma once

#include "gui/framework/UIFramework.h"

// Two rows for CSkinDialog, which copies them.
const _QUOR_CTRLDATA* kestaOkAbortButtons();
