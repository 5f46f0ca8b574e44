#include "platform-ui/shell/controls/KestaStoreComboBox.h"

#include "base/qolog.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CSoftKBDControl.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/StoreListUnit.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr DWORD kKeyboardShowStyle = 0x1002;

}  // namespace

CKestaStoreComboBox::CKestaStoreComboBox(const char* caption, CStoreOBJ_base* store, char* nameBuf, size_t nameSize)
    : CKestaStoreControl(caption, store, nameBuf, nameSize)
{
}

int CKestaStoreComboBox::onCreateChild()
{
    const auto [rc, width, title, row] = kestaTabFrame(this);
    _QUORCTRL_COMBOBOXDATA actions = {{nullptr, nullptr, g_strStoreDelete, g_strStoreSave, g_strStoreSaveAs}};
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", static_cast<uint32_t>(getTitleStyle()), 0, 0, title, row, 1, getName(), nullptr, nullptr, 0,
         nullptr},
        {"vcombobox", static_cast<uint32_t>(getComboBoxStyle()), title, 0, width - title, row, COMBO_ID, "", getName(),
         &actions, 0, nullptr},
    };
    createChildWindows(2, table);
    return CKestaStoreControl::onCreateChild();
}

int CKestaStoreComboBox::onInitChild()
{
    CKestaStoreControl::onInitChild();
    if (CStoreOBJ_base* obj = getExecStoreOBJ())
        execStoreStep(0, 0, obj->isOBJValid() ? 0 : 1, 1);
    return 0;
}

int CKestaStoreComboBox::onStoreOBJ_listed(CStoreOBJ_base* obj, int ok)
{
    CKestaStoreControl::onStoreOBJ_listed(obj, ok);
    auto* combo = dynamic_cast<CComboBox*>(getChild(COMBO_ID));
    if (!combo || !obj || !obj->isLISTValid())
        return -1;
    if (ok || !m_bListShown) {
        combo->resetContent();
        const int count = obj->getListSize();
        for (int i = 0; i < count; ++i) {
            qostore_list_unit unit{};
            if (obj->getListUnit(i, &unit) != 0)
                continue;
            const _QUORCTRL_COMBOBOXITEM item{i, unit.name};
            combo->addItemByIndex(&item, -1);
        }
        m_bListShown = 1;
    }
    if (obj->isOBJValid()) {
        const int pos = obj->posListUnit(obj->getStoreNamePtr(), obj->isDefault());
        int current = -1, index = -1;
        combo->getCurItem(&current, &index);
        if (pos >= 0 && pos != current)
            combo->setCurItemById(pos);
    }
    return 0;
}

int CKestaStoreComboBox::runSaveAsDialog()
{
    CSoftKBDDialog* dialog = CSoftKBDDialog::allocFileNameDlg(g_strStoreSaveAs, m_szName, getID(), this);
    return dialog->modal(getID(), kKeyboardShowStyle, CSoftKBDControl::SOFTKEYBOARD_WIDTH,
                         CSoftKBDControl::SOFTKEYBOARD_HEIGHT);
}

int CKestaStoreComboBox::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    CStoreOBJ_base* obj = getExecStoreOBJ();
    if (id != static_cast<unsigned>(COMBO_ID) || !getChild(COMBO_ID) || !obj || !obj->isLISTValid())
        return -1;
    switch (code) {
    case VCLN_DELETE:
        if (obj->isOBJValid()) {
            setOwnName(obj->getStoreNamePtr());
            execStoreStep(1, 0, 1, 1);
        }
        return 0;
    case VCLN_SAVE:
        if (obj->isOBJValid()) {
            setOwnName(obj->getStoreNamePtr());
            execStoreStep(0, 1, 1, 1);
        }
        return 0;
    case VCLN_RESERVE:
        if (obj->isOBJValid()) {
            setOwnName(obj->getStoreNamePtr());
            if (runSaveAsDialog()) {
                quorlog(1, "storage object will be save as \"%s\"", m_szName);
                execStoreStep(0, 1, 1, 1);
            }
        }
        return 0;
    default: break;
    }
    if (static_cast<int>(code) < obj->getListSize()) {
        qostore_list_unit unit{};
        if (obj->getListUnit(static_cast<int>(code), &unit) == 0) {
            setOwnName(unit.name);
            obj->cleanupOBJ();
            execStoreStep(0, 0, 1, 1);
        }
    }
    return 0;
}

int CKestaStoreComboBox::loadSelStore()
{
    CStoreOBJ_base* obj = getExecStoreOBJ();
    if (!obj || !obj->isLISTValid())
        return -1;
    const int pos = obj->posListUnit(m_szName, 0);
    postWndMessage(this, MSG_COMMAND, MAKELONG(COMBO_ID, pos < 0 ? 0 : pos), 0);
    return 0;
}
