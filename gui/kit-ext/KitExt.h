// The system's additions to the window kit.
#pragma once

#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/CtrlButtons.h"
#include "gui/kit-ext/CtrlComboBox.h"
#include "gui/kit-ext/CtrlComboList.h"
#include "gui/kit-ext/CtrlProgressBar.h"
#include "gui/kit-ext/CtrlSkinButton.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/CtrlTextView.h"
#include "gui/kit-ext/FocusMove.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/kit-ext/OwnFonts.h"
#include "gui/kit-ext/QuorItem.h"
