// Deep copies of control-table records: each class keeps only the extra data
// and items its control reads, so the caller's table may live on its stack.
#include "gui/framework/UIFramework.h"

#include "base/qolog.h"

#include <cstdlib>
#include <cstring>

namespace {

enum ExtraRule { EXTRA_NONE, EXTRA_TEXT, EXTRA_BUTTON, EXTRA_COMBOBOX, EXTRA_VALUE1, EXTRA_VALUE2 };
enum ItemRule { ITEMS_NONE, ITEMS_TAB, ITEMS_COMBOBOX, ITEMS_EDIT };

struct CCopyRule {
    ExtraRule extra;
    ItemRule items;
};

const CCopyRule kRules[QUOR_CTRL_CLASSES] = {
#define QUOR_CTRL_CLASS(name, extra, items, child) {extra, items},
#include "gui/framework/QuorCtrlClasses.def"
#undef QUOR_CTRL_CLASS
};

// The rule of a class, found by its name's text.
const CCopyRule* ruleOf(const char* name)
{
    const char* entry = findQuorCtrlClass(name);
    return entry ? &kRules[(entry - g_szQuorCtrlClasses[0]) / QUOR_CTRL_CLASSNAME_SIZE] : nullptr;
}

char* dup(const char* text)
{
    return text ? strdup(text) : nullptr;
}

void release(const char* text)
{
    std::free(const_cast<char*>(text));
}

template <typename T>
T* allocRecords(int32_t n)
{
    return static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T)));
}

void* copyExtra(ExtraRule rule, const void* src)
{
    switch (rule) {
    case EXTRA_NONE: return nullptr;
    case EXTRA_TEXT: {
        const char* text = static_cast<const char*>(src);
        return *text ? dup(text) : nullptr;
    }
    case EXTRA_BUTTON: {
        auto* from = static_cast<const _QUORCTRL_BUTTONDATA*>(src);
        auto* to = allocRecords<_QUORCTRL_BUTTONDATA>(1);
        if (to) {
            to->szImage = dup(from->szImage);
            to->value = from->value;
        }
        return to;
    }
    case EXTRA_COMBOBOX: {
        auto* from = static_cast<const _QUORCTRL_COMBOBOXDATA*>(src);
        auto* to = allocRecords<_QUORCTRL_COMBOBOXDATA>(1);
        for (int i = 0; to && i < 5; ++i)
            to->szTexts[i] = dup(from->szTexts[i]);
        return to;
    }
    case EXTRA_VALUE1: {
        auto* to = allocRecords<_QUORCTRL_SPINBOXDATA>(1);
        if (to)
            *to = *static_cast<const _QUORCTRL_SPINBOXDATA*>(src);
        return to;
    }
    case EXTRA_VALUE2: {
        auto* to = allocRecords<_QUORCTRL_EDITLIMITS>(1);
        if (to)
            *to = *static_cast<const _QUORCTRL_EDITLIMITS*>(src);
        return to;
    }
    }
    return nullptr;
}

void freeExtra(ExtraRule rule, void* extra)
{
    if (rule == EXTRA_BUTTON) {
        release(static_cast<_QUORCTRL_BUTTONDATA*>(extra)->szImage);
    } else if (rule == EXTRA_COMBOBOX) {
        for (const char* text : static_cast<_QUORCTRL_COMBOBOXDATA*>(extra)->szTexts)
            release(text);
    }
    std::free(extra);
}

// Each item copied by `copyOne`; null when the array cannot be made.
template <typename T, typename F>
T* copyEach(const void* src, int32_t n, F copyOne)
{
    auto* from = static_cast<const T*>(src);
    T* to = allocRecords<T>(n);
    for (int32_t i = 0; to && i < n; ++i)
        to[i] = copyOne(from[i]);
    return to;
}

// Every item record has one text of its own.
template <typename T>
void freeEach(void* items, int32_t n)
{
    auto* each = static_cast<T*>(items);
    for (int32_t i = 0; i < n; ++i)
        release(each[i].text);
    std::free(items);
}

// The items of a class; the count of the copy is the number made.
void* copyItems(ItemRule rule, const void* src, int32_t n, int32_t* copied)
{
    void* out = nullptr;
    switch (rule) {
    case ITEMS_NONE: break;
    case ITEMS_TAB:
        out = copyEach<_QUORCTRL_TABCONTROLITEM>(src, n, [](const _QUORCTRL_TABCONTROLITEM& i) {
            return _QUORCTRL_TABCONTROLITEM{i.id, dup(i.text), i.data};
        });
        break;
    case ITEMS_COMBOBOX:
        out = copyEach<_QUORCTRL_COMBOBOXITEM>(src, n, [](const _QUORCTRL_COMBOBOXITEM& i) {
            return _QUORCTRL_COMBOBOXITEM{i.id, dup(i.text)};
        });
        break;
    case ITEMS_EDIT:
        out = copyEach<_QUORCTRL_EDITITEM>(src, n,
                                           [](const _QUORCTRL_EDITITEM& i) { return _QUORCTRL_EDITITEM{dup(i.text)}; });
        break;
    }
    *copied = out ? n : 0;
    return out;
}

void freeItems(ItemRule rule, void* items, int32_t n)
{
    switch (rule) {
    case ITEMS_NONE: std::free(items); break;
    case ITEMS_TAB: freeEach<_QUORCTRL_TABCONTROLITEM>(items, n); break;
    case ITEMS_COMBOBOX: freeEach<_QUORCTRL_COMBOBOXITEM>(items, n); break;
    case ITEMS_EDIT: freeEach<_QUORCTRL_EDITITEM>(items, n); break;
    }
}

}  // namespace

const char g_szQuorCtrlClasses[QUOR_CTRL_CLASSES][QUOR_CTRL_CLASSNAME_SIZE] = {
#define QUOR_CTRL_CLASS(name, extra, items, child) name,
#include "gui/framework/QuorCtrlClasses.def"
#undef QUOR_CTRL_CLASS
};

const char* findQuorCtrlClass(const char* name)
{
    if (!name)
        return nullptr;
    for (const char* entry : g_szQuorCtrlClasses)
        if (std::strcmp(entry, name) == 0)
            return entry;
    return nullptr;
}

void initQuorCtrlData(_QUOR_CTRLDATA* dst, const _QUOR_CTRLDATA* src)
{
    quorlog(6, "start ...");
    std::memset(dst, 0, sizeof *dst);
    const char* entry = findQuorCtrlClass(src->szClassName);
    if (!entry) {
        quorlog(0, "done!(ret=%d)", 1);
        return;
    }
    const CCopyRule& rule = *ruleOf(entry);
    dst->szClassName = entry;
    dst->dwStyle = src->dwStyle;
    dst->x = src->x;
    dst->y = src->y;
    dst->w = src->w;
    dst->h = src->h;
    dst->id = src->id;
    dst->szCaption = dup(src->szCaption);
    dst->szCaption2 = dup(src->szCaption2);
    if (src->pExtraData)
        dst->pExtraData = copyExtra(rule.extra, src->pExtraData);
    if (src->nItems > 0 && src->pItems)
        dst->pItems = copyItems(rule.items, src->pItems, src->nItems, &dst->nItems);
    quorlog(6, "done!(ret=%d)", 0);
}

void freeQuorCtrlData(_QUOR_CTRLDATA* rec)
{
    quorlog(6, "start ...");
    const CCopyRule* rule = rec->szClassName ? ruleOf(rec->szClassName) : nullptr;
    if (!rule) {
        quorlog(6, "done!(ret=%d)", 1);
        return;
    }
    release(rec->szCaption);
    release(rec->szCaption2);
    if (rec->pExtraData)
        freeExtra(rule->extra, rec->pExtraData);
    if (rec->pItems)
        freeItems(rule->items, rec->pItems, rec->nItems);
    quorlog(6, "done!(ret=%d)", 0);
}
