/* The window kit: the header the user-interface code includes. */
#ifndef KIT_KIT_H
#define KIT_KIT_H

#include "kit/bitmap.h"
#include "kit/caret.h"
#include "kit/font.h"
#include "kit/gdi.h"
#include "kit/init.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/text.h"
#include "kit/timer.h"
#include "kit/types.h"
#include "kit/window.h"
/* ---- input, dialogs and stock controls ---- */
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/input.h"
/* ---- end input, dialogs and stock controls ---- */

#endif
