#include "gui/kit-ext/QuorItem.h"

#include <cstdlib>
#include <cstring>

extern "C" {

void _quoritem_clean(PQUORITEM item)
{
    if (!item)
        return;
    std::free(item->text);
    std::memset(item, 0, sizeof *item);
}

void _quoritem_copy(PQUORITEM dst, const QUORITEM* src)
{
    if (!dst || !src || dst == src)
        return;
    _quoritem_clean(dst);
    dst->id = src->id;
    dst->mask = src->mask & QUORITEM_MASK_ALL;
    if (dst->mask & QUORITEM_MASK_VALUE)
        dst->value = src->value;
    if ((dst->mask & QUORITEM_MASK_TEXT) && src->text)
        dst->text = strdup(src->text);
    dst->data = src->data;
}

PQUORITEM _quoritem_dup(const QUORITEM* items, int count)
{
    if (!items || count < 1)
        return nullptr;
    auto* copy = static_cast<PQUORITEM>(std::calloc(static_cast<size_t>(count), sizeof(QUORITEM)));
    if (!copy)
        return nullptr;
    for (int i = 0; i < count; ++i)
        _quoritem_copy(&copy[i], &items[i]);
    return copy;
}

void _quoritem_del(PQUORITEM items, int count)
{
    if (!items)
        return;
    for (int i = 0; i < count; ++i)
        _quoritem_clean(&items[i]);
    std::free(items);
}

}  // extern "C"
