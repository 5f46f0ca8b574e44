// Registration of the own control classes at the kit's start.
#pragma once

#include "kit/types.h"

struct QuorOwnClass {
    const char* name;
    BOOL (*registerClass)(void);
};

KIT_BEGIN_DECLS

// Registers the rows in order; the first failure stops the chain (FALSE).
BOOL quorRegisterOwnClasses(const QuorOwnClass* rows, int count);
// Unregisters the rows' classes.
void quorUnregisterOwnClasses(const QuorOwnClass* rows, int count);

KIT_END_DECLS
