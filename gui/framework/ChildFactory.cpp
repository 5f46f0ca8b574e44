#include "gui/framework/ChildFactory.h"

#include "gui/framework/CCheckBox.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CProgressBar.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CRadioBox.h"
#include "gui/framework/CSkinButton.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTrackBar.h"

#include <cstring>

namespace {

// The extra data of the records that have one, null without.
const _QUORCTRL_BUTTONDATA* buttonData(const _QUOR_CTRLDATA& rec)
{
    return static_cast<const _QUORCTRL_BUTTONDATA*>(rec.pExtraData);
}

const _QUORCTRL_SPINBOXDATA* spinData(const _QUOR_CTRLDATA& rec)
{
    return static_cast<const _QUORCTRL_SPINBOXDATA*>(rec.pExtraData);
}

// Text i of a combo box's extra record: its image name, then the row texts.
const char* comboText(const _QUOR_CTRLDATA& rec, int i)
{
    const auto* data = static_cast<const _QUORCTRL_COMBOBOXDATA*>(rec.pExtraData);
    return data ? data->szTexts[i] : nullptr;
}

const _QUORCTRL_COMBOBOXITEM* comboItems(const _QUOR_CTRLDATA& rec)
{
    return static_cast<const _QUORCTRL_COMBOBOXITEM*>(rec.pItems);
}

// An edit of the type: its second text is the keyboard's title, its extra
// data the two limit words.
CWnd* editChild(const _QUOR_CTRLDATA& rec, eEdit_type type)
{
    return new CEdit(rec.szCaption, rec.szCaption2, type, rec.nItems,
                     static_cast<const _QUORCTRL_EDITITEM*>(rec.pItems), rec.pExtraData);
}

}  // namespace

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
