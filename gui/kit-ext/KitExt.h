// The system's additions to the window kit.
#pragma once

#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/kit-ext/OwnFonts.h"
#include "gui/kit-ext/QuorItem.h"
