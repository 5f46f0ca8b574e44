// CGuiComboParameter: what the drop-down parameter widgets share: the offered
// list (entry ids in list order, with their names), the trial answer of
// every id, and the combo box made on the first creation and refilled from
// the list on every later one. A subclass builds the list from its trials,
// says which entry is current and takes the choices.
#pragma once

#include "module-ui/widgets/CGuiParameter.h"

#include <cstdint>
#include <vector>

class CComboBox;

class CGuiComboParameter : public CGuiParameter {
public:
    ~CGuiComboParameter() override;

    int onCreateChild() override;
    // The box is this widget's to delete: its window goes first, so the
    // framework's child deletion never reaches it.
    int onDeleteChild(int deleteAll) override;
    int destroyWindow(int flag) override;
    // Rebuilds the list only when a trial answer changed, then shows the
    // current entry again.
    void updateData() override;

    // Rebuilds the offered list from trials (nothing while invalid).
    virtual void CreateData() = 0;
    // The id of the entry the box shows.
    virtual int getCurrentId() = 0;

    // Empties the combo box and refills it from the offered list.
    void resetContent();

    // The offered list as it stands: entry ids in list order.
    int getChoiceCount() const { return m_nChoiceCount; }
    const _QUORCTRL_COMBOBOXITEM* getChoices() const { return m_choices.data(); }
    CComboBox* getComboBox() const { return m_pCombo; }

protected:
    // `controlId`: the box's child id; `capacity`: the most ids the widget
    // ever tries.
    CGuiComboParameter(CParameter* parameter, const char* title, int controlId, int capacity,
                       CBoolParameter* condition);

    // Records the trial answer of `id`; a passed id is offered next.
    void offer(int id, bool passed, const char* name)
    {
        m_offered[static_cast<size_t>(id)] = passed ? 1 : 0;
        if (passed)
            m_choices[static_cast<size_t>(m_nChoiceCount++)] = {id, name};
    }
    bool wasOffered(int id) const { return m_offered[static_cast<size_t>(id)] != 0; }
    void selectCurrent();

    std::vector<_QUORCTRL_COMBOBOXITEM> m_choices;
    std::vector<uint8_t> m_offered;
    int m_nChoiceCount = 0;
    CComboBox* m_pCombo = nullptr;

private:
    void destroyComboWindow();

    int m_nControlId;
};
