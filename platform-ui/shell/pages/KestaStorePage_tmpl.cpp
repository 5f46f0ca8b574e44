/*
 * Works through a queue of store objects with one store control, driven by posted messages, a
 * timer and the control's answers. onInitCells is the hook where a derived page queues its cells.
 * Each maintain step then hands the first unfinished object to the control, whose answer reaches
 * onCommand, marks the cell and posts the next step. If no answer comes, onTimer posts a retry.
 * Once nothing is left to save or load, the matching hook runs, and the two small pages at the end
 * turn such hooks into flags.
 */
#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

int CKestaStorePage_tmpl::STOREPAGE_DBGLEVEL = -1;

namespace {

// One second of 10 ms kit ticks.
constexpr int kTimerPeriod = 100;

int32_t pageLine(int offset)
{
    return quorAreaLine(CKestaStorePage_tmpl::STOREPAGE_DBGLEVEL, offset);
}

const char* nameOf(const char* name)
{
    return name ? name : "(null)";
}

// The frame's page sequence goes on at once, not at its next second.
void continueStartUp()
{
    if (CMainFrame* frame = AfxGetMainFrame())
        CWnd::postWndMessage(frame, MSG_MAINTAIN, 0, 0);
}

}  // namespace

CKestaStorePage_tmpl::CKestaStorePage_tmpl(const char* caption)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    STOREPAGE_DBGLEVEL = quorAreaLevel("STOREPAGE_DBGLEVEL");
}

CKestaStorePage_tmpl::~CKestaStorePage_tmpl()
{
    if (m_bTimer)
        killTimer(getID());
}

int CKestaStorePage_tmpl::isNeedStoreSave(CStoreOBJ_base* obj)
{
    return obj && obj->isOBJValid() && obj->isOBJModified() ? 1 : 0;
}

// The count is 0 for an object's first try and grows by one with each timed-out retry. Three tries
// leave it at 2, and the maintain step after that ends in onAllAborted.
int CKestaStorePage_tmpl::isAllAborted()
{
    return m_iSaveRetry > 1 ? 1 : 0;
}

// Queues one object. The id names the child whose text updateUICells sets, so it has to match the
// id given to addCellRow. Object and name are kept as bare pointers and must stay alive while the
// page works on them. The result is also 0 when no cell was taken because the only request was a
// save that isn't needed.
int CKestaStorePage_tmpl::addStoreCell(int id, CStoreOBJ_base* obj, char* name, int save, int load, size_t nameSize)
{
    quorlog(pageLine(1), "start(id=%d, pStoreOBJ=%p, ptrStoreName=%s)", id, static_cast<void*>(obj), nameOf(name));
    int ret = 0;
    if (id < 1)
        ret = 1;
    else if (!obj)
        ret = 2;
    else if (!save && !load)
        ret = 3;
    if (ret == 0) {
        // Without a buffer of its own, the cell mirrors the name into the
        // client's profile-name slot.
        if (!name && g_pKestaClient) {
            name = g_pKestaClient->getPtr_ProfName(obj);
            nameSize = KESTA_STORECTRL_SLOT_SIZE;
        }
        // Drops only the save; a load asked for with it stays. The name of a valid object is
        // copied out here, because no save will run for it.
        if (save && !isNeedStoreSave(obj)) {
            save = 0;
            if (name && obj->isOBJValid())
                std::snprintf(name, nameSize, "%.*s", KESTA_STORECTRL_SLOT_SIZE - 1, obj->getStoreNamePtr());
            quorlog(pageLine(1), "store(pStoreOBJ=%p, ptrStoreName=%s, port=%d, type=%d) needn't save!",
                    static_cast<void*>(obj), nameOf(name), obj->getStorePortID(), obj->getStoreType());
        }
        if (save || load) {
            StoreCell* free = nullptr;
            // Cells are taken from the front, so the used ones form an unbroken run. updateUICells
            // relies on that when it stops at the first unused cell.
            for (StoreCell& c : m_cells)
                if (!c.used) {
                    free = &c;
                    break;
                }
            if (!free) {
                ret = 11;
            } else {
                *free = StoreCell{};
                free->used = 1;
                free->needSave = save ? 1 : 0;
                free->needLoad = load ? 1 : 0;
                free->cellId = id;
                free->pStoreOBJ = obj;
                free->ptrStoreName = name;
                free->storeNameSize = name ? nameSize : 0;
                // An object that is already valid counts as loaded, so no load is started for it.
                if (free->needLoad && obj->isOBJValid())
                    free->loaded = 1;
            }
        }
    }
    quorlog(pageLine(1), "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaStorePage_tmpl::findStoreCellIndex(CStoreOBJ_base* obj) const
{
    for (int i = 0; i < KESTA_STORE_CELLS; ++i)
        if (m_cells[i].used && m_cells[i].pStoreOBJ == obj)
            return i;
    return -1;
}

// The returned y can be passed to the next call to stack rows. Status id 5 gets label id 1005, so
// status ids exactly 1000 apart would clash on one page.
int CKestaStorePage_tmpl::addCellRow(int y, int id, const char* label, DWORD titleStyle, DWORD valueStyle)
{
    const auto [rc, width, title, row] = kestaTabFrame(this);
    // Labels take ids of their own beside the status ids.
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", static_cast<uint32_t>(titleStyle), 0, y, title, row, id + LABEL_ID_OFFSET, label, nullptr,
         nullptr, 0, nullptr},
        {"quorstatic", static_cast<uint32_t>(valueStyle), title, y, width - title, row, id, "", nullptr, nullptr, 0,
         nullptr},
    };
    createChildWindows(2, table);
    return y + row;
}

int CKestaStorePage_tmpl::onCreateSpecs()
{
    if (!getChild(STORECTRL_ID)) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const int row = g_stUIScheme.rowHeight;
        auto* control = new CKestaStoreControl("LoadControl", nullptr, nullptr);
        if (control->createWindow(0, rc.bottom - row, rc.right - rc.left, row, STORECTRL_ID, this, 0, 0)) {
            m_pStoreCtrl = control;
        } else {
            quorlog(0, "store control not created");
            delete control;
        }
    }
    return CMainPage::onCreateSpecs();
}

int CKestaStorePage_tmpl::onInitChild()
{
    CMainPage::onInitChild();
    // A re-creation of the children keeps the cells and the timer.
    if (m_bCellsMade)
        return 0;
    m_bCellsMade = 1;
    // The cells must be queued before the first step runs: a step that finds an empty queue
    // reports everything as saved and loaded.
    onInitCells();
    if (setTimer(getID(), kTimerPeriod))
        m_bTimer = 1;
    else
        quorlog(0, "set maintain timer failed!!!");
    postWndMessage(this, MSG_MAINTAIN, 0, STEP_FORWARD);
    return 0;
}

int CKestaStorePage_tmpl::updateUICells(int* saveIndex, int* loadIndex)
{
    *saveIndex = -1;
    *loadIndex = -1;
    // The loop doesn't stop at the first open cell, because the status texts of the later cells
    // are refreshed in the same pass.
    for (int i = 0; i < KESTA_STORE_CELLS && m_cells[i].used; ++i) {
        const StoreCell& c = m_cells[i];
        if (!c.needSave && !c.needLoad)
            continue;
        if (c.needSave) {
            setChildCaption(c.cellId, c.saved ? g_strStoreSaved : g_strStoreNotSaved);
            if (!c.saved && *saveIndex < 0)
                *saveIndex = i;
        } else {
            setChildCaption(c.cellId, c.loaded ? g_strStoreLoaded : g_strStoreNotLoaded);
            if (!c.loaded && *loadIndex < 0)
                *loadIndex = i;
        }
    }
    return 0;
}

// A step only starts work; the result arrives later in onCommand. Codes below 100 are ignored, so
// they neither start a transfer nor count as a retry.
int CKestaStorePage_tmpl::onMaintain(int code)
{
    if (code < STEP_RETRY)
        return 0;
    // Progress restarts the wait. On a retry the flag stays set, and the branches below count it
    // as one more try.
    if (code == STEP_FORWARD)
        m_bTimeout = 0;
    if (isAllAborted()) {
        quorlog(pageLine(0), "save/load aborted!");
        onAllAborted();
        return 0;
    }
    // If the hook finishes at once, the next step is posted right away. If not, the timer's retry
    // steps ask again until isSavePrepared agrees.
    if (!isSavePrepared()) {
        onSavePrepare();
        if (isSavePrepared())
            postWndMessage(this, MSG_MAINTAIN, 0, STEP_FORWARD);
        return 0;
    }
    if (!isLoadPrepared()) {
        onLoadPrepare();
        if (isLoadPrepared())
            postWndMessage(this, MSG_MAINTAIN, 0, STEP_FORWARD);
        return 0;
    }
    int saveIndex = -1, loadIndex = -1;
    updateUICells(&saveIndex, &loadIndex);
    if (saveIndex >= 0 && m_pStoreCtrl) {
        StoreCell& c = m_cells[saveIndex];
        if (m_pStoreCtrl->getExecStoreOBJ() == c.pStoreOBJ) {
            if (m_bTimeout)
                ++m_iSaveRetry;
            quorlog(pageLine(0), "reuse m_pStoreCtrl to save storage(obj=%p) on last save failure",
                    static_cast<void*>(c.pStoreOBJ));
        } else {
            m_iSaveRetry = 0;
            quorlog(pageLine(0), "use m_pStoreCtrl to save storage(obj=%p)", static_cast<void*>(c.pStoreOBJ));
        }
        m_pStoreCtrl->switchStoreOBJ(c.pStoreOBJ, c.ptrStoreName, 0, 1, 0, 0, c.storeNameSize);
    } else if (loadIndex >= 0 && m_pStoreCtrl) {
        StoreCell& c = m_cells[loadIndex];
        if (m_pStoreCtrl->getExecStoreOBJ() == c.pStoreOBJ) {
            if (m_bTimeout)
                ++m_iLoadRetry;
            quorlog(pageLine(0), "reuse m_pStoreCtrl to load storage(obj=%p) on last load failure",
                    static_cast<void*>(c.pStoreOBJ));
        } else {
            m_iLoadRetry = 0;
            quorlog(pageLine(0), "use m_pStoreCtrl to load storage(obj=%p)", static_cast<void*>(c.pStoreOBJ));
        }
        // The tries run at counts 0, 1 and 2; the next time-out makes it 3 and ends the load. The
        // step posted here goes on to the next cell, or reports completion after the last one.
        if (m_iLoadRetry > 2) {
            // Loads are bounded like saves: the object's defaults stand in.
            quorlog(0, "load storage(obj=%p, port=%d, type=%d) never completed, defaults set!",
                    static_cast<void*>(c.pStoreOBJ), c.pStoreOBJ->getStorePortID(), c.pStoreOBJ->getStoreType());
            c.pStoreOBJ->initDefault();
            c.loaded = 1;
            m_iLoadRetry = -1;
            postWndMessage(this, MSG_MAINTAIN, 0, STEP_FORWARD);
            return 0;
        }
        m_pStoreCtrl->switchStoreOBJ(c.pStoreOBJ, c.ptrStoreName, 0, 0, 1, 0, c.storeNameSize);
    }
    // The flag is set before the hook is called, so a later step doesn't report again. With
    // nothing queued, both reports come in the first step, saves first.
    if (saveIndex < 0 && !m_bAllSaved) {
        quorlog(pageLine(0), "all stores saved!");
        m_bAllSaved = 1;
        onAllSaved();
    }
    if (loadIndex < 0 && !m_bAllLoaded) {
        quorlog(pageLine(0), "all stores loaded!");
        m_bAllLoaded = 1;
        onAllLoaded();
    }
    return 0;
}

int CKestaStorePage_tmpl::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id != static_cast<unsigned>(STORECTRL_ID) || !m_pStoreCtrl ||
        (code != KESTA_STORE_SAVED && code != KESTA_STORE_LOADED))
        return CMainPage::onCommand(id, code, sender);
    CStoreOBJ_base* obj = m_pStoreCtrl->getExecStoreOBJ();
    // The cell is found again by its object pointer. A null object matches no cell, since
    // addStoreCell refuses null, so the calls on obj below have a real object.
    const int index = findStoreCellIndex(obj);
    if (index < 0)
        return 0;
    StoreCell& c = m_cells[index];
    const bool saved = code == KESTA_STORE_SAVED;
    if (saved) {
        quorlog(pageLine(0), "storage(obj=%p, cell=%d) saved by m_pStoreCtrl.", static_cast<void*>(obj), index);
        c.saved = 1;
        onStoreSaved(obj, obj->getStorePortID(), obj->getStoreType());
    } else {
        quorlog(pageLine(0), "storage(obj=%p, cell=%d) loaded by m_pStoreCtrl.", static_cast<void*>(obj), index);
        c.loaded = 1;
        onStoreLoaded(obj, obj->getStorePortID(), obj->getStoreType());
    }
    onNextStoreCell(saved ? 1 : 0, saved ? 0 : 1);
    return 0;
}

int CKestaStorePage_tmpl::onNextStoreCell(int saved, int)
{
    quorlog(pageLine(0), "try to %s next store by post MSG_MAINTAIN.", saved ? "save" : "load");
    postWndMessage(this, MSG_MAINTAIN, 0, STEP_FORWARD);
    return 0;
}

// A time-out takes two ticks: the first sets m_bTimeout, the second finds it still set and posts a
// retry. With a forward step at 0.0 s and ticks at 0.3 s and 1.3 s, the retry goes out at 1.3 s,
// so a step has between one and two seconds. Further ticks go on retrying until a forward step
// clears the flag.
int CKestaStorePage_tmpl::onTimer(int timerId)
{
    if (timerId != getID())
        return CMainPage::onTimer(timerId);
    if (m_bAllSaved && m_bAllLoaded) {
        killTimer(getID());
        m_bTimer = 0;
        return 0;
    }
    if (m_bTimeout) {
        quorlog(pageLine(0), "%s time out, restart by timer again!", m_bAllSaved ? "load" : "save");
        postWndMessage(this, MSG_MAINTAIN, 0, STEP_RETRY);
    }
    m_bTimeout = 1;
    return 0;
}

// ---- the two reporting forms ----

CKestaStorePage_initload::CKestaStorePage_initload(const char* caption, int32_t* loadedFlag, int32_t* abortedFlag)
    : CKestaStorePage_tmpl(caption), m_pLoaded(loadedFlag), m_pAborted(abortedFlag)
{
}

// The flag is written before the frame gets its message, so it is already set when the frame
// handles it. A null pointer means the outcome isn't recorded.
int CKestaStorePage_initload::onAllLoaded()
{
    if (m_pLoaded)
        *m_pLoaded = 1;
    continueStartUp();
    return 1;
}

int CKestaStorePage_initload::onAllAborted()
{
    if (m_pAborted)
        *m_pAborted = 1;
    continueStartUp();
    return 1;
}

CKestaStorePage_exitsave::CKestaStorePage_exitsave(const char* caption, int32_t* savedFlag, int32_t* abortedFlag)
    : CKestaStorePage_tmpl(caption), m_pSaved(savedFlag), m_pAborted(abortedFlag)
{
}

int CKestaStorePage_exitsave::onAllSaved()
{
    if (m_pSaved)
        *m_pSaved = 1;
    return 1;
}

int CKestaStorePage_exitsave::onAllAborted()
{
    if (m_pAborted)
        *m_pAborted = 1;
    return 1;
}
