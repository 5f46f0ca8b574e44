// The wrapper object for a control-table record.
#pragma once

#include "gui/framework/UIFramework.h"

class CWnd;

// A new wrapper of the record's class, not yet created; null for a record
// without class and for classes that make no child.
CWnd* allocChildControl(const _QUOR_CTRLDATA& rec);
