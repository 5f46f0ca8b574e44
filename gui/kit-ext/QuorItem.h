// The item record of the own controls; what id, value and data mean is each
// control's own.
#pragma once

#include "kit/types.h"

#define QUORITEM_MASK_VALUE 0x01  // value is valid
#define QUORITEM_MASK_TEXT 0x02   // text is valid
#define QUORITEM_MASK_FLAG 0x04   // passed on unchanged
#define QUORITEM_MASK_ALL 0x07

typedef struct _QUORITEM {
    int id;
    uint32_t mask;
    DWORD_PTR value;
    char* text;  // owned by the record
    DWORD_PTR data;
} QUORITEM, *PQUORITEM;

KIT_BEGIN_DECLS

// A new array of copies; null for null items, a count below 1 or no memory.
PQUORITEM _quoritem_dup(const QUORITEM* items, int count);
// Cleans dst, then copies: value only with mask 0x01, a new text only with
// mask 0x02 and a text; id, the low three mask bits and data always.
void _quoritem_copy(PQUORITEM dst, const QUORITEM* src);
// Frees the text and zeroes the record.
void _quoritem_clean(PQUORITEM item);
// Cleans `count` records and frees the array.
void _quoritem_del(PQUORITEM items, int count);

KIT_END_DECLS
