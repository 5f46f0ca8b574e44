/*
 * Reduces groups of engine results to one LED state each. Init copies the result pointers into a
 * pair of tables per port and group, and Update hands each pair to SetLed, which picks the state
 * and passes it to the frame. Because the tables hold copied pointers, Init must run after the
 * engine has filled its result arrays, and again if those pointers change.
 */
#include "module-ui/neighbours/BrennLed.h"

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
#include "module-ui/widgets/CGuiObject.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

namespace {

bool valid(CBoolResult* r)
{
    return r && r->IsValid(CGuiObject::getGroup());
}

}  // namespace

int CBrennLed::Init()
{
    for (int port = 0; port < PORTS; ++port)
        for (int g = 0; g < GROUPS; ++g) {
            // Emptied first, so a repeated Init rebuilds the tables instead of appending to them.
            CTable& current = m_current[port][g];
            CTable& history = m_history[port][g];
            current.clear();
            history.clear();
// The table file is expanded anew for each port and group; a row adds its pair only where its
// group equals g.
#define LED_ROW(Group, Name)                           \
    if (g == Group) {                                  \
        current.push_back(ppResult##Name##Cur[port]);  \
        history.push_back(ppResult##Name##Hist[port]); \
    }
#include "module-ui/neighbours/BrennLedTables.def"
#undef LED_ROW
        }
    m_bInit = true;
    return 0;
}

int CBrennLed::SetLed(CKestaMainFrame* frame, int ledId, const CTable& current, const CTable& history)
{
    const int group = CGuiObject::getGroup();
    int state = STATE_NONE;
    // The states rank alarm, history, clear, none. One valid current result that reads true,
    // plainly or as suppressed, settles the alarm at once.
    for (CBoolResult* r : current) {
        if (valid(r) && (r->Read(group) || r->ReadSuppressed(group))) {
            state = STATE_ALARM;
            break;
        }
    }
    if (state == STATE_NONE)
        for (CBoolResult* r : history) {
            if (valid(r) && r->Read(group)) {
                state = STATE_HISTORY;
                break;
            }
        }
    // Clear needs at least one valid current result; with only null or invalid entries the LED
    // stays at STATE_NONE.
    if (state == STATE_NONE)
        for (CBoolResult* r : current)
            if (valid(r)) {
                state = STATE_CLEAR;
                break;
            }
    if (frame)
        frame->updateLED(ledId, state);
    return state;
}

int CBrennLed::Update(CKestaMainFrame* frame)
{
    if (!m_bInit)
        return 0;
    for (int port = 0; port < (g_nTestMode == 2 ? 2 : 1); ++port) {
        // Groups count up from the port's first id: group 2 of the second port is LED 40211 + 2 =
        // 40213.
        const int first = port == 0 ? LED_FIRST_PORT1 : LED_FIRST_PORT2;
        for (int g = 0; g < GROUPS; ++g)
            SetLed(frame, first + g, m_current[port][g], m_history[port][g]);
    }
    return 0;
}
