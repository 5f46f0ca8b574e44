// The progress parameters: the enumerated and boolean widgets whose write
// runs on a thread of their own behind the please-wait box (popup 43000),
// so that the user-interface thread keeps drawing while the engine works.
// The widget is its own worker: it answers isBusy while the thread runs,
// its page refuses to close meanwhile, and each kind's destructor joins the
// thread before anything else goes.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"

#include <cstdint>

namespace progress {
constexpr int POPUP_ID = 43000;
constexpr int CLOSE_RESULT = 2;
}  // namespace progress

// TBase: the widget; TValue: what its setValue takes.
template <class TBase, typename TValue>
class CProgressParameter : public TBase, public CThread {
public:
    template <typename... TArgs>
    explicit CProgressParameter(TArgs&&... args) : TBase(static_cast<TArgs&&>(args)...), CThread(1)
    {
    }
    ~CProgressParameter() override { joinWork(); }

    // Stores the target; a change shows the box, which starts the thread.
    // Always true.
    bool setValue(TValue value) override;
    void Run(void* arg) override;
    bool isBusy() override { return IsRunning(); }

    TValue getTarget() const { return m_target; }

protected:
    // Stops and joins the thread. Every kind calls it first in its own
    // destructor: the thread runs the kind's writeTarget.
    void joinWork()
    {
        CThread::Stop(true);
        CThread::WaitForStop();
    }

    // The target into the parameter(s) of the open transaction.
    virtual void writeTarget() = 0;

    // Posts the widget's parameter-changed notice from the worker, with the
    // window id and handle taken on the user-interface thread.
    void postChanged();

    TValue m_target{};
    LPARAM m_nCloseTag = 0;
    int m_nWindowId = 0;
    HWND m_hWindow = HWND_INVALID;
};

class CProgressBoolParameter : public CProgressParameter<CGuiBoolParameter, bool> {
public:
    CProgressBoolParameter(CBoolParameter* parameter, const char* title, const char* const* names,
                           CBoolParameter* condition);
    ~CProgressBoolParameter() override { joinWork(); }

protected:
    void writeTarget() override;
};

class CProgressEnumParameter : public CProgressParameter<CGuiEnumParameter, int> {
public:
    CProgressEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                           CBoolParameter* condition);
    ~CProgressEnumParameter() override { joinWork(); }

protected:
    void writeTarget() override;
};

class CProgressReorderEnumParameter : public CProgressParameter<CGuiReorderEnumParameter, int> {
public:
    CProgressReorderEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                                  const int32_t* order, CBoolParameter* condition);
    ~CProgressReorderEnumParameter() override { joinWork(); }

protected:
    void writeTarget() override;
};

class CDualProgressEnumParameter : public CProgressParameter<CGuiDualEnumParameter, int> {
public:
    CDualProgressEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title,
                               const char* const* names, CBoolParameter* condition);
    ~CDualProgressEnumParameter() override { joinWork(); }

protected:
    void writeTarget() override;
};

class CDualProgressReorderEnumParameter : public CProgressParameter<CGuiDualReorderEnumParameter, int> {
public:
    CDualProgressReorderEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title,
                                      const char* const* names, const int32_t* order, CBoolParameter* condition);
    ~CDualProgressReorderEnumParameter() override { joinWork(); }

protected:
    void writeTarget() override;
};
