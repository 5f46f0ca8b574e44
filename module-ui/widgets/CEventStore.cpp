/*
 * Drains an engine log into a fixed array of events that the store owns, folding a stop into its
 * matching start as one alarm entry. updateData pulls events and hands each to take, which stores,
 * merges or drops it; registered windows then get one posted notice. m_lock guards the slots, the
 * count and the window list. The content can be saved as text between a start and an end line, and
 * loading replaces it only after the whole text has parsed.
 */
#include "module-ui/widgets/CEventStore.h"

#include "base/qosave.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CWnd.h"
#include "gui/framework/UiCodes.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace {

const mode_t kEventLogMode = 0644;

std::string pathOf(const char* dir, const char* name)
{
    return std::string(dir ? dir : "") + "/" + (name ? name : "");
}

// The type selects the cast, so callers may pass only EVENT_START_STOP or EVENT_START_STOP_EXT;
// another matching type would be cast to the wrong class.
bool isStart(const CEvent* e, int type)
{
    if (e->getType() != type)
        return false;
    if (type == EVENT_START_STOP)
        return static_cast<const CEventStartStop*>(e)->getStart();
    return static_cast<const CEventStartStopExt*>(e)->getStart();
}

bool isMeasurementStart(const CEvent* e)
{
    return e->getEventId() == 0 && isStart(e, EVENT_START_STOP);
}

// Only blanks after the record on its line.
bool restIsBlank(std::istream& line)
{
    std::string rest;
    return !(line >> rest);
}

}  // namespace

CEventStore::CEventStore(unsigned capacity, CTrigger* trigger, CEventLog* log)
    : CTriggerClient(trigger), m_nCapacity(capacity), m_ppSlots(new CEvent*[capacity]()), m_pLog(log)
{
    // Enabled last and disabled first in the destructor, so the trigger is on only while the slots
    // exist.
    EnableTrigger();
}

CEventStore::~CEventStore()
{
    DisableTrigger();
    clearData();
    delete[] m_ppSlots;
}

void CEventStore::Register(CWnd* w)
{
    std::lock_guard<COSMutex> hold(m_lock);
    m_windows.push_back(w);
}

void CEventStore::Unregister(CWnd* w)
{
    std::lock_guard<COSMutex> hold(m_lock);
    // Removes every entry of the window; one registered twice gets each notice twice until then.
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), w), m_windows.end());
}

void CEventStore::Start()
{
    clearData();
}

void CEventStore::Stop() {}

bool CEventStore::updateData()
{
    std::lock_guard<COSMutex> hold(m_lock);
    if (!m_pLog)
        return false;
    bool taken = false;
    // A full store stops pulling, so take always finds a free slot. The lock is held across the
    // whole loop, which keeps concurrent callers from mixing the order of events.
    while (m_nCount < m_nCapacity) {
        CEvent* event = m_pLog->getNextEvent();
        if (!event)
            break;
        if (take(event))
            taken = true;
    }
    if (taken)
        postAll(uiCommandWord(UICODE_NEW_EVENTS, 0));
    return taken;
}

// Takes ownership of the event; true means the slots changed. With a start of id 5 in slot 3, a
// stop of id 5 puts an alarm built from both into slot 3 and leaves m_nCount as it was.
bool CEventStore::take(CEvent* event)
{
    // Everything before the measurement's own start belongs to no measurement.
    if (m_nCount == 0 && !isMeasurementStart(event)) {
        delete event;
        return false;
    }
    const int type = event->getType();
    // A plain start/stop with id 0 is the measurement's own, so its stop is never merged and gets
    // its own slot.
    if ((type == EVENT_START_STOP && event->getEventId() != 0) || type == EVENT_START_STOP_EXT) {
        if (!isStart(event, type)) {
            const int slot = findStart(type, event->getEventId());
            // A stop without a stored start falls through and is kept as an entry of its own.
            if (slot >= 0) {
                CEvent* start = m_ppSlots[slot];
                if (type == EVENT_START_STOP)
                    m_ppSlots[slot] = new CEventAlarm(static_cast<const CEventStartStop*>(start),
                                                      static_cast<const CEventStartStop*>(event));
                else
                    m_ppSlots[slot] = new CEventAlarmExt(static_cast<const CEventStartStopExt*>(start),
                                                         static_cast<const CEventStartStopExt*>(event));
                delete start;
                delete event;
                return true;
            }
        }
    }
    m_ppSlots[m_nCount++] = event;
    return true;
}

int CEventStore::findStart(int type, int32_t id) const
{
    // Searches from the newest slot back, so a stop pairs with the latest of several starts with
    // the same id.
    for (unsigned i = m_nCount; i-- > 0;) {
        const CEvent* e = m_ppSlots[i];
        if (e->getEventId() == id && isStart(e, type))
            return static_cast<int>(i);
    }
    return -1;
}

void CEventStore::clearData()
{
    std::lock_guard<COSMutex> hold(m_lock);
    clearSlots();
    postAll(uiCommandWord(UICODE_EVENTS_CLEARED, 0));
}

// The caller holds m_lock.
void CEventStore::clearSlots()
{
    for (unsigned i = 0; i < m_nCount; ++i) {
        delete m_ppSlots[i];
        m_ppSlots[i] = nullptr;
    }
    m_nCount = 0;
}

void CEventStore::postAll(unsigned int word)
{
    for (CWnd* w : m_windows)
        CWnd::postWndMessage(w, MSG_COMMAND, word, 0);
}

unsigned CEventStore::getNumberEvents()
{
    std::lock_guard<COSMutex> hold(m_lock);
    return m_nCount;
}

CEvent* CEventStore::getEvent(unsigned i)
{
    std::lock_guard<COSMutex> hold(m_lock);
    // The caller gets a copy to delete, because a merge or clear may delete the stored event once
    // the lock is released.
    return i < m_nCount ? m_ppSlots[i]->clone() : nullptr;
}

bool CEventStore::Save(const char* dir, const char* name)
{
    std::ostringstream text;
    // The text is built in memory first, so m_lock is not held during the file write.
    if (!Save(text))
        return false;
    // A power loss leaves the old log or the new one, never half of one.
    const std::string content = text.str();
    return qo_save_file(pathOf(dir, name).c_str(), content.data(), content.size(), kEventLogMode) == 0;
}

bool CEventStore::Save(std::ostream& stream)
{
    stream << "OrsaLog Start\n";
    {
        std::lock_guard<COSMutex> hold(m_lock);
        for (unsigned i = 0; i < m_nCount; ++i)
            m_ppSlots[i]->Save(stream);
    }
    stream << "OrsaLog End\n";
    return static_cast<bool>(stream);
}

bool CEventStore::Load(const char* dir, const char* name)
{
    std::ifstream in(pathOf(dir, name));
    if (!in.is_open())
        return false;
    return Load(in);
}

bool CEventStore::Load(std::istream& stream)
{
    std::string word, start;
    if (!(stream >> word >> start) || word != "OrsaLog" || start != "Start")
        return false;
    std::string line;
    std::getline(stream, line);
    std::istringstream header(line);
    if (!restIsBlank(header))
        return false;

    // Read whole before anything changes: a cut or damaged text leaves the store as it was.
    std::vector<CEvent*> events;
    bool ended = false;
    while (std::getline(stream, line)) {
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first))
            continue;  // a blank line
        if (first == "OrsaLog") {
            std::string end;
            ended = (fields >> end) && end == "End" && restIsBlank(fields);
            break;
        }
        // Parses the line afresh, since reading the first word has already consumed part of
        // `fields`.
        std::istringstream record(line);
        CEvent* event = CEvent::Load(record);
        // Leaves `ended` false, so one bad record rejects the whole text.
        if (!event || !restIsBlank(record)) {
            delete event;
            break;
        }
        // Surplus records are still checked but dropped: with capacity 2, a valid text of three
        // records loads the first two and succeeds.
        if (events.size() < m_nCapacity)
            events.push_back(event);
        else
            delete event;
    }
    if (!ended) {
        for (CEvent* e : events)
            delete e;
        return false;
    }

    // Locked only for the swap; the parsing above touches nothing shared but the fixed capacity.
    std::lock_guard<COSMutex> hold(m_lock);
    clearSlots();
    for (CEvent* e : events)
        m_ppSlots[m_nCount++] = e;
    postAll(uiCommandWord(UICODE_EVENTS_CLEARED, 0));
    return true;
}
