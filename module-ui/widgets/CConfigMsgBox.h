// CConfigMsgBox: the please-wait box. "Configuring, please wait..." without
// buttons while a worker thread does a long engine write; the box starts the
// worker when its children exist, and the worker ends it by posting the
// close-popup message 0xEFE0 with the box's tag in the second word. The
// tag is new for every box, so a late close of an earlier box never ends a
// newer one. The 30 s self-close acts only once the worker has ended
// without posting: a box never vanishes while its worker still runs.
#pragma once

#include "gui/framework/CInfoDialog.h"

class CThread;

class CConfigMsgBox : public CInfoDialog {
public:
    static constexpr int SELF_CLOSE_SECONDS = 30;

    CConfigMsgBox(CThread* worker, CWnd* parent);

    int onCreateChild() override;
    int onTimer(int timerId) override;

    LPARAM getTag() const { return getCloseTag(); }
    // The close-popup message that ends the box shown as `popupId` (this
    // box from its worker, or any box from its own buttons): (result << 16 |
    // popupId, tag) to the main frame; -1 without a frame.
    static int postClose(int popupId, int result, LPARAM tag);

private:
    CThread* m_pWorker;
};

// Queues a run of the worker under a new box, shown as `popupId` with the
// show flags, whose children start the run; the box's show answer.
template <class TWorker>
int requestUnderBox(TWorker* worker, int popupId, DWORD flags)
{
    auto* box = new CConfigMsgBox(worker, nullptr);
    worker->Request(box->getTag());
    return box->show(popupId, flags, 0, 0);
}
