// Saving a result from a module page: its kind, storage area and save box,
// and the name (a time stamp, or the one the user types).
#include "module-ui/shell/BrennSaveResult.h"

#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/save/SaveMsgBoxes.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"
#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kInf = 2;
constexpr int kMaxNameBytes = 64;
// The box that tells how a save without a box of its own ended.
constexpr int kSavedBoxId = 43000;
constexpr DWORD kSavedBoxFlags = 48;

template <class TParam>
bool readBool(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

bool among(int page, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (id == page)
            return true;
    return false;
}

// The kind of measurement on screen, and with it the box and its storage
// area: the first rule that applies.
EBrennSaveKind kindOf(int page, int port)
{
    if (among(page, {41213, 41313, 41413}))
        return EBrennSaveKind::Mtj;
    if (among(page, {41214, 41314, 41414}))
        return EBrennSaveKind::Jtf;
    if (readBool(ppParamJitterNormalMode, port))
        return EBrennSaveKind::Jitter;
    if (readBool(ppParamWander, port))
        return EBrennSaveKind::Wander;
    if (among(page, {41301, 41304, 41401, 41404}))
        return EBrennSaveKind::Pulse;
    return EBrennSaveKind::Result;
}

CBaseSaveMsgBox* makeBox(int page, int port, char* message, char* name)
{
    return BrennMakeSaveBox(kindOf(page, port), port, message, name);
}

}  // namespace

void BrennTimeStampName(const std::tm& t, char* buf, int size)
{
    std::snprintf(buf, size, "%.4d%.2d%.2d-%.2d%.2d%.2d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
}

bool BrennResultNameOk(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '.' || std::strlen(name) > kMaxNameBytes)
        return false;
    for (const char* c = name; *c; ++c)
        if (*c == '/' || static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            return false;
    return true;
}

int CBrennMainFrame::onSaveResult(int type, const char* name)
{
    std::printf("onSaveResult\n");
    std::fflush(stdout);
    CMainPage* page = getMainPage(0);
    if (page == nullptr)
        return 0;
    const int pageId = page->getID();
    if (pageId != PAGE_HOME && pageId <= PAGE_INIT) {
        CMainFrame::onSaveResult(0, name);
        return 0;
    }
    const int port = currentPort();
    if (readBool(ppParamVf, port))
        return 0;
    // The keyboard writes back a full-size text.
    char fileName[QUOREDIT_TEXT_SIZE];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    BrennTimeStampName(local, fileName, sizeof fileName);
    if (type != 0) {
        // A modal dialog deletes itself when its loop ends: made with new.
        for (;;) {
            auto* keyboard = new CKestaFileNameSoftKBDDialog(g_strSavingResultConfirmTitle, fileName, 30015, nullptr);
            if (keyboard->modal(30015, 0x1002, 520, 400) == 0)
                return 0;
            if (BrennResultNameOk(fileName))
                break;
            auto* error = new CInfoDialog("Error", "The name must be one plain file name", 0, 0, nullptr);
            error->modal(43000, 0, 300, 150);
        }
        quorlog(kInf, "result filename is changed to \"%s\"", fileName);
    }
    char message[sizeof fileName + 32];
    std::snprintf(message, sizeof message, "%s %s", g_pSavingFileAsStr, fileName);
    CBaseSaveMsgBox* box = makeBox(pageId, port, message, fileName);
    if (type == 0) {
        // Shown, its controls start the worker; the framework deletes it
        // when it closes.
        if (!box->show(43000, 0, 300, 150))
            delete box;
        return 0;
    }
    // Not shown: kept here until its worker tells that it has ended, and
    // then it says where it saved or why it did not.
    m_workerBoxes.push_back(box);
    m_quietSaves.push_back(box);
    box->startWorker();
    return 0;
}

void CBrennMainFrame::tellSaved(const CBaseSaveMsgBox& box)
{
    std::string text;
    if (box.outcome() > 0) {
        text = "Saved as " + box.savedAs();
    } else {
        text = g_pSaveFailedStr;
        if (!box.failure().empty())
            text += ": " + box.failure();
    }
    popInfoDialog(kSavedBoxId, "Information", text.c_str(), 0, -1, nullptr, kSavedBoxFlags, 0);
}

void CBrennMainFrame::deleteEndedWorkerBoxes()
{
    for (size_t i = 0; i < m_workerBoxes.size();) {
        CDialog* box = m_workerBoxes[i];
        const auto* busy = dynamic_cast<const IBrennBusyPopup*>(box);
        if (busy != nullptr && busy->isWorkerRunning()) {
            ++i;
            continue;
        }
        m_workerBoxes.erase(m_workerBoxes.begin() + static_cast<std::ptrdiff_t>(i));
        const auto quiet = std::find(m_quietSaves.begin(), m_quietSaves.end(), box);
        if (quiet != m_quietSaves.end()) {
            const CBaseSaveMsgBox* save = *quiet;
            m_quietSaves.erase(quiet);
            tellSaved(*save);
        }
        delete box;
    }
}

int CBrennMainFrame::onDeletePopDialog(HWND hDialog)
{
    CWnd* window = CWnd::fromHwnd(hDialog);
    auto* dialog = window && CWnd::isValidCWnd(window) && window->isDialog() ? static_cast<CDialog*>(window) : nullptr;
    const auto* busy = dynamic_cast<const IBrennBusyPopup*>(dialog);
    if (busy == nullptr || !busy->isWorkerRunning())
        return CKestaMainFrame::onDeletePopDialog(hDialog);
    // Its worker still writes through it: the window goes now, the object
    // once the worker has ended.
    dialog->destroyWindow(0);
    m_workerBoxes.push_back(dialog);
    return 0;
}
