// CGuiEditParameter: the part the numeric and text widgets share: one edit
// box as the value control, made on demand at the standard place, owned by
// the widget and destroyed with its window. A tap on the edit opens the
// framework's soft keyboard, which keeps the entry within the edit's
// limits; the edit reports to the widget with its control id.
#pragma once

#include "gui/framework/CEdit.h"
#include "module-ui/widgets/CGuiParameter.h"

class CGuiEditParameter : public CGuiParameter {
public:
    CGuiEditParameter(CParameter* parameter, const char* title, CBoolParameter* condition, int controlId);
    ~CGuiEditParameter() override;

    int destroyWindow(int flag) override;
    // The edit is the widget's own: its window goes before the framework
    // would delete the children it finds.
    int onDeleteChild(int deleteAll) override;

    CEdit* getEdit() const { return m_pEdit; }
    int getControlId() const { return m_nControlId; }

protected:
    // A new edit of that kind and limits in place of the old one, with its
    // window at the standard place when the widget has one.
    void makeEdit(eEdit_type type, const void* limits);
    // The edit's window again (after the widget's own was made anew).
    void placeEdit();
    // Where the edit goes: the value control's place.
    virtual RECT editRect() { return controlRect(); }
    void setText(const char* text);
    // The edit's caption, at most size - 1 characters.
    void readText(char* buffer, int size);

    CEdit* m_pEdit = nullptr;
    int m_nControlId;
};
