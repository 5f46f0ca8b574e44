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

const char* buttonImage(const _QUOR_CTRLDATA& rec)
{
    return buttonData(rec) ? buttonData(rec)->szImage : nullptr;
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

CWnd* skinButtonChild(const _QUOR_CTRLDATA& rec)
{
    if (const _QUORCTRL_BUTTONDATA* data = buttonData(rec))
        return new CSkinButton(rec.szCaption, data->szImage, static_cast<gal_pixel>(data->value));
    return new CSkinButton(rec.szCaption, nullptr, 31);
}

CWnd* comboBoxChild(const _QUOR_CTRLDATA& rec)
{
    return new CComboBox(rec.szCaption2, comboText(rec, 0), rec.nItems, comboItems(rec), comboText(rec, 1),
                         comboText(rec, 2), comboText(rec, 3), comboText(rec, 4));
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
#define QUOR_CTRL_CLASS(name, extra, items, child) \
    if (std::strcmp(rec.szClassName, name) == 0)   \
        return child;
#include "gui/framework/QuorCtrlClasses.def"
#undef QUOR_CTRL_CLASS
    return nullptr;
}
