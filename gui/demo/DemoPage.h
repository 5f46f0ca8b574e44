// The demo's page of the own controls: labels in each alignment, LEDs in
// every state, a paged text view, push, check, radio and skin buttons, a
// spin box paging a label and progress bars stepped by a timer. The check
// and radio boxes change only when the page (their owner) sets them.
#pragma once

#include "gui/framework/CMainPage.h"

class CCheckBox;
class CHorizSpinBox;
class CProgressBar;
class CRadioBox;
class CStatic;

class CDemoPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 100;

    CDemoPage();
    int isWithMenuEntry() override { return 0; }
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

private:
    template <typename T>
    T* child(int id)
    {
        return static_cast<T*>(getChild(id));
    }

    int m_progress = 0;
};
