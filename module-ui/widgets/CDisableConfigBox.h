// The confirm boxes: "Error" with a question, OK and Cancel. OK hides the
// buttons, shows "Configuring, please wait..." and runs the kind's work on
// the box's own thread (a bool written in one transaction, or a status
// event fired), which then ends the box with result 1; Cancel ends it with
// result 2 and does nothing. The box is shown under popup id 43000; the
// frame deletes it when it closes, and the destructor joins the thread
// first, so a box never goes while its work runs.
#pragma once

#include "engine/core/Thread.h"
#include "gui/framework/CSkinDialog.h"

class CBoolParameter;
class CBoolStatusEvent;

class CDisableConfigBox : public CSkinDialog, public CThread {
public:
    static constexpr int ID_OK = 1;
    static constexpr int ID_CANCEL = 2;

    // `message` is the caller's and must outlive the box.
    CDisableConfigBox(const char* message, CWnd* parent);
    ~CDisableConfigBox() override;

    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // Posts the close with result 1 (every kind runs this last).
    void Run(void* arg) override;

    bool isConfiguring() const { return m_bConfiguring; }
    const char* getMessage() const { return m_pMessage; }

protected:
    // Stops and joins the thread; every kind's destructor calls it first.
    void joinWork();

private:
    const char* m_pMessage;
    bool m_bConfiguring = false;
};

class CBoolDisableConfigBox : public CDisableConfigBox {
public:
    CBoolDisableConfigBox(const char* message, CBoolParameter* parameter, bool value, CWnd* parent);
    ~CBoolDisableConfigBox() override;
    void Run(void* arg) override;

private:
    CBoolParameter* m_pParameter;
    bool m_bValue;
};

class CBoolEventDisableConfigBox : public CDisableConfigBox {
public:
    CBoolEventDisableConfigBox(const char* message, CBoolStatusEvent* event, CWnd* parent);
    ~CBoolEventDisableConfigBox() override;
    void Run(void* arg) override;

private:
    CBoolStatusEvent* m_pEvent;
};
