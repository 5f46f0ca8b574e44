// CKestaStoreComboBox: the profile selector of the setup tabs. A title and a
// combo box (id 9991) of the stored names with the actions delete, save and
// save as; picking a name loads it. Every action runs through the store
// control's step chain and ends by listing the names again.
#pragma once

#include "platform-ui/shell/controls/KestaStoreControl.h"

class CKestaStoreComboBox : public CKestaStoreControl {
public:
    static constexpr int COMBO_ID = 9991;

    CKestaStoreComboBox(const char* caption, CStoreOBJ_base* store, char* nameBuf, size_t nameSize);
    CKestaStoreComboBox(const char* caption, CStoreOBJ_base* store, std::nullptr_t)
        : CKestaStoreComboBox(caption, store, nullptr, 0)
    {
    }

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onStoreOBJ_listed(CStoreOBJ_base* obj, int ok) override;

    // ---- the selector's virtual operations, in slot order ----
    virtual DWORD getTitleStyle() { return 0x8400400; }
    virtual DWORD getComboBoxStyle() { return 0x8400000; }

    // Loads the own name again as if it was picked (posted); -1 without a list.
    int loadSelStore();

protected:
    // Runs the "Save as ..." keyboard on the own name: its result.
    virtual int runSaveAsDialog();

private:
    int m_bListShown = 0;
};
