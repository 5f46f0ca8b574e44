// The decoding of S1, C2 and V5 that their byte boxes and the overhead
// page's summary share. The SDH or SONET naming follows the port's mode,
// read at each call.
#pragma once

#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/CS1MsgBox.h"
#include "module-ui/tools/overhead/CV5MsgBox.h"
