// CGeneralListParameter: a drop-down whose entries each stand for a
// combination of engine settings. The subclass gives the list, the trial,
// the write and the current entry; the widget offers the entries whose
// trial passes (their indices stay their ids), rebuilds the list when a
// trial answer changes and shows the current entry again after every
// choice. CProgressGeneralListParameter writes on a thread of its own
// behind the please-wait box (popup 43012); it joins that thread before it
// goes and answers isBusy while it runs.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/widgets/CGuiComboParameter.h"

class CGeneralListParameter : public CGuiComboParameter {
public:
    static constexpr int CONTROL_ID = 40501;

    // `capacity`: the most entries getListSize may ever give.
    CGeneralListParameter(CParameter* parameter, const char* title, int capacity, CBoolParameter* condition);
    ~CGeneralListParameter() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool HasDataChanged() override;
    void onPrint() override;

    // ---- the family's own operations, in slot order ----
    // writeValue, announced when it returns true.
    virtual bool setValue(int index);
    // One transaction of its own; false when already current or refused.
    virtual bool writeValue(int index) = 0;
    // The trial of the entry (nothing stays).
    virtual bool Test(int index) = 0;
    virtual int getListSize() = 0;
    virtual const char* getItemName(int index) = 0;
    void CreateData() override;

protected:
    // Entries a subclass may name: never more than the capacity.
    int listSize();
};

class CProgressGeneralListParameter : public CGeneralListParameter, public CThread {
public:
    static constexpr int POPUP_ID = 43012;

    CProgressGeneralListParameter(CParameter* parameter, const char* title, int capacity, CBoolParameter* condition);
    ~CProgressGeneralListParameter() override;

    // Shows the box, which starts the write; true always.
    bool setValue(int index) override;
    void Run(void* arg) override;
    bool isBusy() override { return IsRunning(); }

protected:
    // Whether choosing the entry would change nothing (no box, no write).
    virtual bool isCurrent(int index) { return index == getCurrentId(); }
    // Stops and joins the thread. A subclass calls it first in its own
    // destructor: the thread runs the subclass's writeValue.
    void joinWork();

    int m_nRequested = 0;
    LPARAM m_nCloseTag = 0;
    int m_nWindowId = 0;
    HWND m_hWindow = HWND_INVALID;
};
