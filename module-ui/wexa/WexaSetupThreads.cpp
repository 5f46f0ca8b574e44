/*
 * Runs setup changes on worker threads and holds the tables of what each change writes. Request
 * queues a tag; Run takes the tags one at a time, calls Transact and posts the closing of the
 * please-wait box. Transact opens a write on group 0, fills it from the tables and votes, then
 * executes it or recovers. Mode threads write one column of kModeRows. Quick tests write
 * kCommonRows, some after a column of kQuickRows, and may remember earlier settings in m_before to
 * put them back on leaving.
 */
#include "module-ui/wexa/WexaSetupThreads.h"

#include "engine/blocks/coupler/Coupler.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/widgets/CConfigMsgBox.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

CDs1WexaSetupThread* pDs1WexaSetupThread[2] = {nullptr, nullptr};
CDs3WexaSetupThread* pDs3WexaSetupThread[2] = {nullptr, nullptr};
CSonetWexaSetupThread* pSonetWexaSetupThread[2] = {nullptr, nullptr};
CNormalWexaSetupThread* pNormalWexaSetupThread[2] = {nullptr, nullptr};

namespace {

constexpr unsigned long kSettleMs = 100;
constexpr uint8_t kGroup = 0;
constexpr int32_t kNo = -1;

// ---- the workers, for WaitForAll ----

std::mutex g_workersMutex;
// Built on first use, so a worker constructed during static initialisation finds the list ready.
// Callers hold g_workersMutex while they use it.
std::vector<CWexaWorker*>& workers()
{
    static std::vector<CWexaWorker*> all;
    return all;
}

// ---- writes by key ----

CParamManager* managerOf(int port)
{
    // Null also for a port other than 0 or 1. Code that holds a manager from here may therefore
    // index the two-slot tables by the same port.
    return port == 0 || port == 1 ? ppParameterManager[port] : nullptr;
}

// An enumerated or boolean setting; false when the key is not there.
bool writeKey(CParamManager* manager, const char* key, int32_t value)
{
    CParameter* p = manager->Find(key);
    // A cast of null gives null, so an unknown key ends in false, as does a key of some other
    // parameter type.
    if (auto* e = dynamic_cast<CEnumParameter*>(p)) {
        e->Write(value, kGroup);
        return true;
    }
    if (auto* b = dynamic_cast<CBoolParameter*>(p)) {
        b->Write(value != 0, kGroup);
        return true;
    }
    return false;
}

// Reads enumerated settings only; for a boolean or unknown key it answers false and leaves *value
// alone.
bool readKey(CParamManager* manager, const char* key, int32_t* value)
{
    auto* e = dynamic_cast<CEnumParameter*>(manager->Find(key));
    if (e == nullptr)
        return false;
    *value = e->Read(kGroup);
    return true;
}

bool copyRxToTx(int port)
{
    // The port needs no check here, because callers have already obtained a manager for it.
    CParamCoupler* coupler = ppParameterCoupler[port];
    if (coupler == nullptr)
        return false;
    coupler->CopyRxToTx(kGroup);
    return true;
}

// ---- the mode rows ----

enum EStep { kValue, kLowRate, kCopy };
enum ETrial { kRunOnly, kTrial };

// One setting with a value for each mode column, where kNo leaves the setting alone. Only kLowRate
// uses secondKey. A kCopy row uses no key, but its value still decides whether it runs: kNo skips
// the copy in that column.
struct SModeRow {
    EStep step;
    const char* key;
    const char* secondKey;
    int32_t value[CWexaModeThread::COLUMNS];
    ETrial trial;
};

const SModeRow kModeRows[] = {
#define MODE_ROW(Step, Key, Second, Ds1, Ds3, Sonet, Normal, Trial) \
    {Step, Key, Second, {Ds1, Ds3, Sonet, Normal}, Trial},
#include "module-ui/wexa/WexaModeRows.def"
#undef MODE_ROW
};

// The receiver's low rates a family keeps besides its own: 56K, 64K, 1M5.
bool keptLowRate(int32_t rate, int32_t target)
{
    return rate == 0 || rate == 1 || rate == 5 || rate == target;
}

bool writeModeRow(int port, CParamManager* manager, const SModeRow& row, int32_t value)
{
    switch (row.step) {
    case kValue: return writeKey(manager, row.key, value);
    case kLowRate: {
        int32_t rate = 0;
        if (!readKey(manager, row.key, &rate))
            return false;
        // With a target of 3, the rates 0, 1, 3 and 5 stay and secondKey is not touched either. A
        // rate of 2 becomes 3 under both keys.
        if (keptLowRate(rate, value))
            return true;
        return writeKey(manager, row.key, value) && writeKey(manager, row.secondKey, value);
    }
    case kCopy: return copyRxToTx(port);
    }
    return false;
}

// The column's writes into the open transaction; false at a missing setting.
bool writeMode(int port, CParamManager* manager, CWexaModeThread::EColumn column, bool trial)
{
    // Only the SONET trial leaves rows out (the injection defaults).
    const bool allRows = !trial || column != CWexaModeThread::COLUMN_SONET;
    // Rows run in table order, so a kCopy row must come after the receiver rows it is meant to
    // carry over.
    for (const SModeRow& row : kModeRows) {
        const int32_t value = row.value[column];
        if (value == kNo || (!allRows && row.trial != kTrial))
            continue;
        // Rows already written stay in the open transaction; the caller has to recover it.
        if (!writeModeRow(port, manager, row, value))
            return false;
    }
    return true;
}

// ---- the quick rows ----

struct SCell {
    // NONE leaves the setting alone, ON writes its value on entering only, and BOTH writes it on
    // entering and leaving. STATE writes 1 on entering and 0 on leaving. RX_PATTERN writes the
    // receiver's current pattern on entering only.
    enum EKind { NONE, ON, BOTH, STATE, RX_PATTERN } kind;
    int32_t value;
};
#define CELL_NONE (SCell{SCell::NONE, 0})
#define CELL_ON(V) (SCell{SCell::ON, V})
#define CELL_BOTH(V) (SCell{SCell::BOTH, V})
#define CELL_STATE (SCell{SCell::STATE, 0})
#define CELL_RX_PATTERN (SCell{SCell::RX_PATTERN, 0})

// The key and the slots are alternatives: each macro fills one and nulls the other. The cells
// follow the order of CWexaQuickSetupThread's columns.
struct SQuickRow {
    const char* key;
    CBoolParameter* const* slots;  // a keyless setting
    bool copy;
    SCell cell[CWexaQuickSetupThread::COLUMNS];
};

// The same .def feeds this table and kCommonRows; the macros of the other table expand to nothing
// in each pass.
const SQuickRow kQuickRows[] = {
#define QUICK_KEY(Key, A, B, C, D, E, F) {Key, nullptr, false, {A, B, C, D, E, F}},
#define QUICK_SLOT(Slots, A, B, C, D, E, F) {nullptr, Slots, false, {A, B, C, D, E, F}},
#define COMMON_KEY(Key, Cell)
#define COMMON_SLOT(Slots, Cell)
#define COMMON_COPY()
#include "module-ui/wexa/WexaQuickRows.def"
#undef QUICK_KEY
#undef QUICK_SLOT
#undef COMMON_KEY
#undef COMMON_SLOT
#undef COMMON_COPY
};

// A row that applies to every quick test, hence one cell instead of one per column. A copy row has
// neither key nor slots.
struct SCommonRow {
    const char* key;
    CBoolParameter* const* slots;
    bool copy;
    SCell cell;
};

const SCommonRow kCommonRows[] = {
#define QUICK_KEY(Key, A, B, C, D, E, F)
#define QUICK_SLOT(Slots, A, B, C, D, E, F)
#define COMMON_KEY(Key, Cell) {Key, nullptr, false, Cell},
#define COMMON_SLOT(Slots, Cell) {nullptr, Slots, false, Cell},
#define COMMON_COPY() {nullptr, nullptr, true, CELL_NONE},
#include "module-ui/wexa/WexaQuickRows.def"
#undef QUICK_KEY
#undef QUICK_SLOT
#undef COMMON_KEY
#undef COMMON_SLOT
#undef COMMON_COPY
};

// One cell: false when the setting is not there.
bool writeCell(int port, CParamManager* manager, const char* key, CBoolParameter* const* slots, const SCell& cell,
               bool on)
{
    int32_t value = 0;
    switch (cell.kind) {
    case SCell::NONE: return true;
    case SCell::ON:
        if (!on)
            return true;
        value = cell.value;
        break;
    case SCell::BOTH: value = cell.value; break;
    case SCell::STATE: value = on ? 1 : 0; break;
    case SCell::RX_PATTERN:
        if (!on)
            return true;
        if (!readKey(manager, "RX:PRBS:PATT", &value))
            return false;
        break;
    }
    // A row without slots goes by its key. Slot settings are boolean, so any value but 0 switches
    // them on.
    if (slots == nullptr)
        return writeKey(manager, key, value);
    CBoolParameter* p = slots[port];
    if (p == nullptr)
        return false;
    p->Write(value != 0, kGroup);
    return true;
}

// beforeCopy: what comes before the receiver is copied to the transmitter.
bool writeCommon(int port, CParamManager* manager, bool on, const std::function<void()>& beforeCopy = nullptr)
{
    for (const SCommonRow& row : kCommonRows) {
        // The hook runs right before the copy, so receiver settings it puts back are carried to
        // the transmitter too, and common rows after the copy are written over both.
        if (row.copy && beforeCopy)
            beforeCopy();
        const bool done = row.copy ? copyRxToTx(port) : writeCell(port, manager, row.key, row.slots, row.cell, on);
        if (!done)
            return false;
    }
    return true;
}

// A cell that entering writes and leaving leaves as it is.
bool stays(const SCell& cell)
{
    // BOTH and STATE cells do not count, since leaving writes those settings itself.
    return cell.kind == SCell::ON || cell.kind == SCell::RX_PATTERN;
}

// Whether a column's entering writes the setting to stay.
bool staysEntered(const CParameter* p, CWexaQuickSetupThread::EColumn column)
{
    // Settings are matched by name. Slot rows have no key and never match.
    const char* name = p->getName();
    for (const SQuickRow& row : kQuickRows)
        if (row.key && std::strcmp(row.key, name) == 0 && stays(row.cell[column]))
            return true;
    for (const SCommonRow& row : kCommonRows)
        if (row.key && std::strcmp(row.key, name) == 0 && stays(row.cell))
            return true;
    return false;
}

// Null for a port other than 0 or 1. The worker is made on the first call and stored, so later
// calls reach the same object and its queue.
template <class TThread>
TThread* threadOf(TThread* (&table)[2], int port)
{
    if (port != 0 && port != 1)
        return nullptr;
    if (table[port] == nullptr)
        table[port] = new TThread(port);
    return table[port];
}

}  // namespace

// ---- CWexaWorker ----

CWexaWorker::CWexaWorker(int port) : CThread(1), m_nPort(port)
{
    std::lock_guard<std::mutex> lock(g_workersMutex);
    workers().push_back(this);
}

CWexaWorker::~CWexaWorker()
{
    {
        // Off the list first, so that a WaitForAll starting from now on does not pick it up. The
        // lock is released before Stop, which leaves other workers free to register meanwhile.
        std::lock_guard<std::mutex> lock(g_workersMutex);
        auto& all = workers();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
    CThread::Stop(true);
}

// Queues the tag but does not start the thread. m_bLooping is set here, not in Run, so of two
// quick requests only the first finds the worker idle and the second just joins the queue.
void CWexaWorker::Request(LPARAM tag)
{
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(tag);
        idle = !m_bLooping;
        m_bLooping = true;
    }
    // A run that has just taken its last request may still be ending: join
    // it, so that the box's start begins a new one.
    if (idle)
        WaitForStop();
}

void CWexaWorker::Run(void*)
{
    for (;;) {
        LPARAM tag = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_requests.empty()) {
                // Cleared under the same lock as the check for an empty queue. A tag is thus
                // either seen by this loop or finds the worker idle; it cannot fall between the
                // two.
                m_bLooping = false;
                return;
            }
            tag = m_requests.front();
            m_requests.pop_front();
        }
        // Runs outside the lock, so Request can queue further tags while a transaction is under
        // way.
        const bool accepted = Transact();
        // The box is closed for a refused transaction too, with the tag of the request it answers.
        // This comes before afterCompletion, so a page change is posted after the closing.
        CConfigMsgBox::postClose(wexa::POPUP_PLEASE_WAIT, wexa::COMPLETION_RESULT, tag);
        afterCompletion(accepted);
    }
}

void CWexaWorker::WaitForAll()
{
    // Works on a copy, because holding the lock through the waits would block the making and
    // deleting of workers until the last one had ended.
    std::vector<CWexaWorker*> all;
    {
        std::lock_guard<std::mutex> lock(g_workersMutex);
        all = workers();
    }
    for (CWexaWorker* w : all)
        w->WaitForStop();
}

// ---- the mode threads ----

CWexaModeThread::CWexaModeThread(int port, EColumn column) : CWexaWorker(port), m_eColumn(column) {}

int CWexaModeThread::pageOf(EColumn column)
{
    // In column order: DS1, DS3, SONET, normal. The ids must match the pages in the menu's
    // kFamilies table.
    static const int kPages[COLUMNS] = {41151, 41153, 41155, 41157};
    return column >= 0 && column < COLUMNS ? kPages[column] : 0;
}

bool CWexaModeThread::Transact()
{
    CThread::Sleep(kSettleMs);
    CParamManager* manager = managerOf(getPort());
    if (manager == nullptr)
        return false;
    manager->StartWrite(kGroup);
    // A missing setting skips the vote, and both kinds of failure end in the Recover below.
    if (writeMode(getPort(), manager, m_eColumn, false) && manager->Vote(kGroup)) {
        manager->Execute(kGroup);
        CThread::Sleep(kSettleMs);
        return true;
    }
    manager->Recover(kGroup);
    return false;
}

void CWexaModeThread::afterCompletion(bool accepted)
{
    if (!accepted)
        return;
    // This runs on the worker's thread, so the page change is posted to the main frame instead of
    // being made here.
    if (CMainFrame* frame = AfxGetMainFrame())
        CWnd::postWndMessage(frame, wexa::MSG_GOTO_PAGE, static_cast<WPARAM>(pageOf(m_eColumn)), 0);
}

bool CWexaModeThread::Trial(int port, EColumn column)
{
    CParamManager* manager = managerOf(port);
    // The column is checked because it indexes the value array of each mode row.
    if (manager == nullptr || column < 0 || column >= COLUMNS)
        return false;
    manager->StartWrite(kGroup);
    const bool accepted = writeMode(port, manager, column, true) && manager->Test(kGroup, nullptr);
    manager->Recover(kGroup);
    return accepted;
}

CDs1WexaSetupThread* CDs1WexaSetupThread::of(int port)
{
    return threadOf(pDs1WexaSetupThread, port);
}

CDs3WexaSetupThread* CDs3WexaSetupThread::of(int port)
{
    return threadOf(pDs3WexaSetupThread, port);
}

CSonetWexaSetupThread* CSonetWexaSetupThread::of(int port)
{
    return threadOf(pSonetWexaSetupThread, port);
}

CNormalWexaSetupThread* CNormalWexaSetupThread::of(int port)
{
    return threadOf(pNormalWexaSetupThread, port);
}

// ---- the quick-test threads ----

bool CSetupThread::Transact()
{
    CThread::Sleep(kSettleMs);
    CParamManager* manager = managerOf(getPort());
    if (manager == nullptr)
        return false;
    // Read once, so that the retry and the bookkeeping below follow the same direction even if the
    // flag changes during the transaction.
    const bool on = m_bOn.load();
    manager->StartWrite(kGroup);
    bool accepted = Configure(getPort(), on) && manager->Vote(kGroup);
    if (!accepted && !on && !m_before.empty()) {
        // What it puts back does not go with what the user set since: the
        // port leaves the test all the same, the rest as it is.
        manager->Recover(kGroup);
        m_before.clear();
        // The refused writes are gone, and with m_before empty the second Configure has no earlier
        // settings to put back.
        manager->StartWrite(kGroup);
        accepted = Configure(getPort(), on) && manager->Vote(kGroup);
    }
    if (!accepted) {
        manager->Recover(kGroup);
        // After a refusal both records are dropped, so a later leaving does not put back settings
        // from a test that was never entered.
        m_before.clear();
        m_entered.clear();
        return false;
    }
    manager->Execute(kGroup);
    if (on) {
        // Taken after Execute, so it records the settings as the test set them, limited to those
        // m_before holds. ConfigureColumn hands it to putBack on leaving.
        m_entered.take(manager, kGroup, [&](const CParameter* p) { return m_before.holds(p); });
    } else {
        m_before.clear();
        m_entered.clear();
    }
    CThread::Sleep(kSettleMs);
    return true;
}

// Without a column only the common rows are written, and nothing is taken into m_before here.
bool CWexaQuickSetupThread::Configure(int port, bool on)
{
    CParamManager* manager = managerOf(port);
    return manager != nullptr && writeCommon(port, manager, on);
}

bool CWexaQuickSetupThread::ConfigureColumn(int port, bool on, EColumn column)
{
    CParamManager* manager = managerOf(port);
    if (manager == nullptr || column < 0 || column >= COLUMNS)
        return false;
    // Must come before the first write below, or the record would hold the test's own values
    // instead of the earlier ones.
    if (on)
        m_before.take(manager, kGroup, [column](const CParameter* p) { return staysEntered(p, column); });
    for (const SQuickRow& row : kQuickRows)
        if (!writeCell(port, manager, row.key, row.slots, row.cell[column], on))
            return false;
    if (on)
        return writeCommon(port, manager, on);
    // On leaving, the earlier settings go back in the middle of the common rows, just before the
    // copy, and not after them.
    return writeCommon(port, manager, on, [this] { m_before.putBack(kGroup, &m_entered); });
}
