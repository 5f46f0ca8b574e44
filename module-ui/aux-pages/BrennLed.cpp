#include "module-ui/aux-pages/BrennLed.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/KestaClientOBJ_LumoPortSet.h"
#include "client/LumoBoardRes.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"
#include "module-ui/widgets/CGuiObject.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// The module's summary goes into the status word the panel shows.
constexpr int kPortSetStatus = LUMO_PORTSETRES_STATTYPE;

// A port's result of an entry; a port the engine has no instance of has none.
template <class T>
T* at(T* const* entry, int port)
{
    return port == 0 || port == 1 ? entry[port] : nullptr;
}

}  // namespace

CBrennLed::~CBrennLed()
{
    if (m_pPortSet)
        lumo_res_put32(m_pPortSet, kPortSetStatus, PANEL_NONE);
    m_pPortSet = nullptr;
}

CBrennLed::STables CBrennLed::tables(int group)
{
    static const int kCapacity[GROUPS] = {CAP_SIGNAL, CAP_FRAME, CAP_PATTERN, CAP_ALMERR};
    int first = 0;
    for (int g = 0; g < group; ++g)
        first += kCapacity[g];
    return {m_tLedCurrent + first, m_tLedHist + first, kCapacity[group]};
}

int CBrennLed::Init()
{
    int used[GROUPS] = {};
    std::fill(std::begin(m_tLedCurrent), std::end(m_tLedCurrent), nullptr);
    std::fill(std::begin(m_tLedHist), std::end(m_tLedHist), nullptr);
    // A table never takes more than its room before the end mark; an entry
    // whose result is not made is left out.
#define LED_ROW(Led, Group, Current, History)                                 \
    {                                                                         \
        static_assert((Led) == LED_FIRST_PORT1 + (Group), "the group's LED"); \
        const STables t = tables(Group);                                      \
        if (used[Group] < t.capacity - 1 && Current[0] && History[0]) {       \
            t.current[used[Group]] = Current;                                 \
            t.history[used[Group]] = History;                                 \
            ++used[Group];                                                    \
        }                                                                     \
    }
#include "module-ui/aux-pages/BrennLedTables.def"
#undef LED_ROW
    m_bInit = 1;
    if (CKestaClientOBJ_LumoPanel* panel = lumo_panel_client())
        if (CKestaClientOBJ_LumoPortSet* set = panel->findSubOBJ_PortSet(CKestaClient::getAppIndex(), nullptr))
            m_pPortSet = set->getPortSet_ResPtr();
    return 0;
}

int CBrennLed::SetLed(CKestaMainFrame* frame, int ledId, const CCurrentEntry* current, const CHistoryEntry* history,
                      int port)
{
    const int group = CGuiObject::getGroup();
    // As the results read them: an alarm that a higher one suppresses reads
    // off and is not counted, so it lights nothing here either; the LED of
    // the alarm that holds it shows the state.
    auto counted = [group](const CBoolResult* r) { return r && r->IsValid(group) && !r->ReadSuppressed(group); };
    int state = STATE_NONE;
    for (const CCurrentEntry* e = current; state == STATE_NONE && *e; ++e) {
        CBoolResult* r = at(*e, port);
        if (counted(r) && r->Read(group))
            state = STATE_ALARM;
    }
    // Nor does its history while the higher alarm holds it: a short loss of
    // frame before a loss of signal flashes nothing during the loss.
    for (size_t i = 0; state == STATE_NONE && history[i]; ++i) {
        // The tables are filled in pairs: a history entry has its current.
        const CBoolResult* now = at(current[i], port);
        if (now && now->IsValid(group) && now->ReadSuppressed(group))
            continue;
        CHistoryBoolResult* r = at(history[i], port);
        if (r && r->IsValid(group) && r->Read(group))
            state = STATE_HISTORY;
    }
    for (const CCurrentEntry* e = current; state == STATE_NONE && *e; ++e) {
        if (counted(at(*e, port)))
            state = STATE_CLEAR;
    }
    if (frame)
        frame->updateLED(ledId, state);
    return state;
}

int CBrennLed::SetLedBlocked(CKestaMainFrame* frame, int ledId, const CCurrentEntry* current,
                             const CHistoryEntry* history, int port)
{
    return SetLed(frame, ledId, current, history, port);
}

int CBrennLed::Update(CKestaMainFrame* frame)
{
    if (!m_bInit)
        return 0;
    // Without the module nothing is measured: the results stand as the
    // link left them, and no LED may read them as clear.
    const bool lost = ModuleLinkLost();
    bool alarm = false;
    const int ports = g_nTestMode == 2 ? 2 : 1;
    for (int port = 0; port < ports; ++port) {
        const int first = port == 0 ? LED_FIRST_PORT1 : LED_FIRST_PORT2;
        for (int g = 0; g < GROUPS; ++g) {
            const STables t = tables(g);
            int state = STATE_NONE;
            if (!lost)
                state = SetLed(frame, first + g, t.current, t.history, port);
            else if (frame)
                frame->updateLED(first + g, state);
            alarm = alarm || state == STATE_ALARM || state == STATE_HISTORY;
        }
    }
    if (m_pPortSet)
        lumo_res_put32(m_pPortSet, kPortSetStatus, lost ? PANEL_NONE : alarm ? PANEL_ALARM : PANEL_CLEAR);
    return 0;
}
