/*
 * Turns menu taps into port switches, history clearing and a rate text, and passes most commands
 * on to the frame. The port-set records are looked up again on each use through getPortSetRecords,
 * so a missing panel or port set just makes the writes do nothing. A port switch changes the
 * shared current port first, then the buttons, and last the text, which is read from that port's
 * parameters.
 */
#include "module-ui/shell/KestaMenuEntry_sdh.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/KestaClientOBJ_LumoPortSet.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CBaseButton.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"
#include "platform-ui/shell/controls/KestaVLEDControl_ext1.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kSdhRates[] = {"155M", "622M", "2.5G", "51M"};
const char* const kSonetRates[] = {"OC-3", "OC-12", "OC-48", "STS-1"};
const char* const kOtnRates[] = {"OTU-1"};
const char* const kPdhRates[] = {"2M", "34M", "140M", "1.5M", "45M", "8M"};
const char* const kPdhSonetRates[] = {"E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};

template <class TParam>
int readValue(TParam* const* array, int port)
{
    // A null entry reads as 0, which then selects a table's first name. The port itself is not
    // range-checked.
    TParam* p = array[port];
    return p ? static_cast<int>(p->Read(CGuiObject::getGroup())) : 0;
}

template <size_t N>
void pick(const char* const (&table)[N], int value, char* buf, int size)
{
    // N comes from the table itself; with the one-entry OTN table, 0 gives OTU-1 and 1 prints as
    // "1".
    if (value >= 0 && value < static_cast<int>(N))
        std::snprintf(buf, size, "%s", table[value]);
    else
        std::snprintf(buf, size, "%d", value);
}

}  // namespace

CKestaMenuEntry_sdh::CKestaMenuEntry_sdh(const char* name, CBrennMainFrame* frame)
    : CMenuEntry(name, 0, nullptr), m_pFrame(frame)
{
}

CKestaMenuEntry_sdh::~CKestaMenuEntry_sdh()
{
    // Inside a destructor the virtual lookup resolves to this class's own version, and it still
    // uses m_pFrame.
    clearRecords();
}

void CKestaMenuEntry_sdh::initRecords()
{
    clearRecords();
    UpdateLineRateText();
}

void CKestaMenuEntry_sdh::getPortSetRecords(uint8_t** first, uint8_t** second)
{
    *first = *second = nullptr;
    auto* panel = dynamic_cast<CKestaClientOBJ_LumoPanel*>(g_pLumoClientPanel);
    const int app = m_pFrame ? m_pFrame->getAppIndex() : 0;
    CKestaClientOBJ_LumoPortSet* set = panel ? panel->findSubOBJ_PortSet(app, nullptr) : nullptr;
    if (set == nullptr)
        return;
    *first = set->getPortSet_ResPtr();
    // Passing the first set makes the search continue after it.
    if (m_pFrame && m_pFrame->isDualMode())
        if (CKestaClientOBJ_LumoPortSet* next = panel->findSubOBJ_PortSet(app, set))
            *second = next->getPortSet_ResPtr();
}

void CKestaMenuEntry_sdh::clearRecords()
{
    uint8_t* records[2];
    getPortSetRecords(&records[0], &records[1]);
    // The three 16-byte fields adjoin, so bytes 72 to 119 are zeroed, the rate text included;
    // initRecords therefore clears before it writes.
    for (uint8_t* r : records)
        if (r != nullptr)
            for (int field : {REC_LEDS, REC_FIELD, REC_RATE})
                std::memset(r + field, 0, REC_FIELD_SIZE);
}

void CKestaMenuEntry_sdh::rateName(int port, char* buf, int size)
{
    const bool sonet = readValue(ppParamSonetMode, port) != 0;
    // Any line value but 1 or 2, including the 0 of a missing parameter, takes the PDH tables.
    const int line = readValue(ppParamRxLine, port);
    if (line == 1)
        pick(sonet ? kSonetRates : kSdhRates, readValue(ppParamRxSdhRate, port), buf, size);
    else if (line == 2)
        pick(kOtnRates, readValue(ppParamRxOtnRate, port), buf, size);
    else
        pick(sonet ? kPdhSonetRates : kPdhRates, readValue(ppParamRxPdhHiRate, port), buf, size);
}

void CKestaMenuEntry_sdh::UpdateLineRateText()
{
    uint8_t *first = nullptr, *second = nullptr;
    getPortSetRecords(&first, &second);
    if (first == nullptr)
        return;
    char name[16];
    // Any current port but 1 counts as port 0. Six characters of prefix, nine of name and the
    // terminator make 16.
    rateName(CGuiObject::getCurrentPort() == 1 ? 1 : 0, name, sizeof name);
    // The text and its terminator stay inside the 16-byte field.
    std::snprintf(reinterpret_cast<char*>(first + REC_RATE), REC_FIELD_SIZE, "Rate: %.9s", name);
}

CVLEDControl* CKestaMenuEntry_sdh::allocVLEDCtrl(int, int id)
{
    uint8_t *first = nullptr, *second = nullptr;
    getPortSetRecords(&first, &second);
    // Each id maps to one byte of the first record: 40201 to 73, 40204 to 76, 40211 to 81.
    if (id >= 40201 && id <= 40204)
        return new CKestaVLEDControl_ext1(nullptr, first ? first + 73 + (id - 40201) : nullptr);
    if (id >= 40211 && id <= 40214)
        return new CKestaVLEDControl_ext1(nullptr, first ? first + 81 + (id - 40211) : nullptr);
    return nullptr;
}

void CKestaMenuEntry_sdh::showButton(int id, bool shown, bool release)
{
    CWnd* w = getChild(id);
    if (w == nullptr)
        return;
    w->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    if (release)
        if (auto* b = dynamic_cast<CBaseButton*>(w))
            b->setPushState(0);
}

int CKestaMenuEntry_sdh::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // A change notice only refreshes the text and is not forwarded.
    if (code == UICODE_CHANGED) {
        UpdateLineRateText();
        return 0;
    }
    const int current = CGuiObject::getCurrentPort();
    if (id == ID_PORT1 || id == ID_PORT1_OFF) {
        // Tapping the port already current ends here, so the frame gets no message.
        if (current == 0)
            return 0;
        CGuiObject::setCurrentPort(0);
        if (m_pFrame)
            m_pFrame->switchPopwndStack(1);
        // Two of the four port buttons stay visible, one per port.
        showButton(ID_PORT1, true, true);
        showButton(ID_PORT1_OFF, false, false);
        showButton(ID_PORT2_ON, false, false);
        showButton(ID_PORT2, true, true);
        UpdateLineRateText();
    } else if (id == ID_PORT2_ON || id == ID_PORT2) {
        if (current == 1)
            return 0;
        CGuiObject::setCurrentPort(1);
        if (m_pFrame)
            m_pFrame->switchPopwndStack(2);
        showButton(ID_PORT1, false, false);
        showButton(ID_PORT1_OFF, true, true);
        showButton(ID_PORT2_ON, true, true);
        showButton(ID_PORT2, false, false);
        UpdateLineRateText();
    } else if (id == ID_HISTORY) {
        if (CResultManager* results = ppResultManager[current == 1 ? 1 : 0])
            results->ClearHistory(0);
    }
    // The id fills the low 16 bits and the code those above: code 1 with id 40225 gives 0x19D21.
    if (m_pFrame)
        postWndMessage(m_pFrame, MSG_COMMAND, (code << 16) | (id & 0xFFFF), static_cast<LPARAM>(-1));
    return 0;
}
