#include "gui/framework/ChildFactory.h"

#include "gui/framework/CWnd.h"

#include <cstring>

CWnd* allocChildControl(const _QUOR_CTRLDATA& rec)
{
    if (!rec.szClassName)
        return nullptr;
#define QUOR_CHILD(name, make)                   \
    if (std::strcmp(rec.szClassName, name) == 0) \
        return make;
#include "gui/framework/ChildFactory.def"
#undef QUOR_CHILD
    return nullptr;
}
