/*
 * Shows the results of a port's multi-BERT run and lets the user start, stop and inject from the
 * same page. The grid binds the engine's parameters and results to fourteen rows of widgets when
 * it is built, and a change code later makes it refresh them. The page handles the tool box's
 * commands, and m_pRunning ties the engine's running parameter to ID_RUNNING, on which the tool
 * box is reset. The same parameter decides whether the page may close. On teardown windows go
 * first, then the widgets, then their row members.
 */
#include "module-ui/wexa/CDs1MultiBertResults.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/wexa/CGuiMultiBertResult.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kBertSlots = CDs1MultiBertSetup::SLOTS;
// The warning box: medium size class.
constexpr DWORD kWarningFlags = 0x20;
const char* const kTitle = "Multi-BERT Results";
const char* const kStopFirst = "Please stop the Multi-BERT measurement first";

// The arguments are taken by reference and never read, so the tables below can be sized at compile
// time even though the texts in them change with the language.
template <class... T>
constexpr size_t countOf(const T&...)
{
    return sizeof...(T);
}

// The same list declares the tables here and fills them in fillNames, so size and content cannot
// drift apart. The tables are shared by all pages of this kind.
#define MB_NAMES(Table, ...) const char* Table[countOf(__VA_ARGS__)];
#include "module-ui/wexa/WexaMultiBertNames.def"
#undef MB_NAMES

// Refilled for every page: the string-table names follow the language.
void fillNames()
{
#define MB_NAMES(Table, ...)                                        \
    {                                                               \
        const char* const names[] = {__VA_ARGS__};                  \
        for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) \
            Table[i] = names[i];                                    \
    }
#include "module-ui/wexa/WexaMultiBertNames.def"
#undef MB_NAMES
    wexa::fillNameTables();
}

int validPort(int port)
{
    return port == 1 ? 1 : 0;
}

// Both ports lie in one flat array, eight slots each: port 1, slot 3 is element 1 * 8 + 3 = 11.
template <class T>
T* slotOf(T* const* array, int port, int slot)
{
    return array[port * kBertSlots + slot];
}

}  // namespace

CDs1MultiBertResultGrid::CDs1MultiBertResultGrid(int port)
{
    // The name tables must be filled before the widgets that are handed them are made.
    fillNames();
    const int p = validPort(port);
    using signalsetup::makeIf;
    setVMargin(0);
    setHMargin(1);
    CGuiObject** m = m_pRowMembers;
    // A widget whose engine object is absent (its block not built) is not made.
    auto names = [&](CEnumParameter* param, CBoolParameter* condition, const char* title, const char* const* table,
                     int count) {
        return makeIf<CGuiEnumParameterResult>(param != nullptr, condition, title, param, table, count);
    };
    m[0] = names(ppParamRx1M5Framing[p], nullptr, "Framing", Ds1FramingString, 3);
    m[1] = names(ppParamRx1M5LineLevel[p], nullptr, "Line Term.", E1TermString, 3);
    m[2] = names(ppParamRx1M5LineCode[p], nullptr, g_pLineCodeStr, Ds1LineCodeString, 2);
    m[3] = names(ppParamRxPrbsPatt[p], ppParamRxPrbsEn[p], "RX Pattern", wexa::PRBSString, wexa::PATTERN_COUNT);
    m[4] = names(ppParamRxPdhLoRate[p], nullptr, g_pRateStr, DsnLoRateString, 8);
    m[5] = names(ppParamTxPrbsPatt[p], ppParamTxPrbs[p], "TX Pattern", wexa::PRBSString, wexa::PATTERN_COUNT);
    m[6] = makeIf<CGuiUint32Result>(ppResult1M5Freq[p] != nullptr, ppParamRxContains1m5[p], "Freq", ppResult1M5Freq[p],
                                    false);
    // The level needs both its dB and its dBm result. The cast returns to the class just named, so
    // that setFormat can be called; null stays null.
    auto* level = static_cast<CGuiLevelDbResult*>(
        makeIf<CGuiLevelDbResult>(ppResult1M5LeveldB[p] && ppResult1M5LeveldBm[p], ppParamRx1m5Line[p], "Level",
                                  ppResult1M5LeveldB[p], ppResult1M5LeveldBm[p], false));
    if (level)
        level->setFormat("%.01f");
    m[7] = level;
    m[8] = makeIf<CGuiUint64Result>(ppResult1M5CrcErrCnt[p] != nullptr, ppParamRx1M5Crc[p], "CRC",
                                    ppResult1M5CrcErrCnt[p], true);

    // The order fixes the indexes that the header's constants name: three rows at 0 to 2, the
    // label at 3, the slots at 4 to 11, the total at 12 and the last row at 13, which fills all 14
    // places.
    int n = 0;
    // Each row takes two neighbouring members: row 2 gets m[4] and m[5], the rate and the TX
    // pattern. Members 6 to 8 are left for the last row.
    for (int row = 0; row < 3; ++row)
        m_pWidgets[n++] = new CGuiObjectRow(&m_pRowMembers[row * 2], 2, nullptr, true);
    m_pWidgets[n++] = new CGuiMultiBertResultLabel();
    for (int slot = 0; slot < kBertSlots; ++slot)
        m_pWidgets[n++] = new CGuiMultiBertResult(
            static_cast<unsigned>(slot), slotOf(ppParamDs1MultiBertPatt, p, slot),
            slotOf(ppResultDs1MultiBertBitCnt, p, slot), slotOf(ppResultDs1MultiBertCodeCnt, p, slot),
            slotOf(ppResultDs1MultiBertFasCnt, p, slot), slotOf(ppResultDs1MultiBertEsCnt, p, slot),
            slotOf(ppResultDs1MultiBertETimCnt, p, slot), ppResultDs1MultiBertResultNumber[p]);
    // The total belongs to no single slot, so it has neither a pattern nor a result number to
    // compare itself with.
    m_pWidgets[n++] =
        new CGuiMultiBertResult(0, nullptr, ppResultDs1MultiBertBitCntTotal[p], ppResultDs1MultiBertCodeCntTotal[p],
                                ppResultDs1MultiBertFasCntTotal[p], ppResultDs1MultiBertEsCntTotal[p],
                                ppResultDs1MultiBertETimCntTotal[p], nullptr);
    m_pWidgets[n++] = new CGuiObjectRow(&m_pRowMembers[6], 3, nullptr, true);
    SetParameters(m_pWidgets, WIDGETS, 1);
}

CDs1MultiBertResultGrid::~CDs1MultiBertResultGrid()
{
    // The widgets' windows go before the widgets.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The rows must go before their members: the other way round they would be left holding
    // pointers to deleted widgets.
    deleteSlots(m_pWidgets);
    // The rows cleared the slots of what they deleted.
    deleteSlots(m_pRowMembers);
}

// ---- the page ----

CDs1MultiBertResults::CDs1MultiBertResults(int port)
    : CConfigPage(kTitle, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_grid(port), m_iPort(validPort(port))
{
    // Without the engine's parameter m_pRunning stays null, which the delete in the destructor
    // accepts.
    if (CBoolParameter* running = ppDs1MultiBertParamMeasure[m_iPort])
        m_pRunning = new CGuiBoolExecutable(this, ID_RUNNING, running, false);
}

CDs1MultiBertResults::~CDs1MultiBertResults()
{
    // m_grid is a member and is destroyed only after this body, so its window has to be closed
    // here, while the grid is still whole.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pRunning;
}

int CDs1MultiBertResults::destroyWindow(int erase)
{
    if (m_grid.getHwnd() != HWND_INVALID)
        m_grid.destroyWindow(0);
    return CMainPage::destroyWindow(erase);
}

int CDs1MultiBertResults::onCreateChild()
{
    // CWnd's version is called directly, passing over the page classes between, and the page then
    // lays its own grid over the client area.
    const int ret = CWnd::onCreateChild();
    createOverClient(&m_grid, GRID_ID);
    return ret;
}

// A missing parameter counts as not running, so such a page can still be closed.
bool CDs1MultiBertResults::running() const
{
    CBoolParameter* p = ppDs1MultiBertParamMeasure[m_iPort];
    return p && p->Read(CGuiObject::getGroup());
}

// The change code is tested first, whatever the id. Every command, handled or not, then goes on to
// the base class.
int CDs1MultiBertResults::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    auto fire = [this](CBoolStatusEvent* const* events) {
        if (CBoolStatusEvent* e = events[m_iPort])
            e->FireEvent();
    };
    if (code == UICODE_CHANGED) {
        m_grid.updateData();
    } else if (id == CDs1MultiBertToolbox::ID_START && code == 0) {
        CDs1MultiBertToolbox::startMultiBert(m_iPort, this);
    } else if (id == CDs1MultiBertToolbox::ID_STOP && code == 0) {
        // Stop only fires the event, if there is one; the buttons change when ID_RUNNING arrives.
        fire(ppDs1MultiBertStatusTrigStop);
    } else if (id == ID_RUNNING) {
        resetToolBox(-1);
    } else if ((id == CDs1MultiBertToolbox::ID_ERROR || id == CDs1MultiBertToolbox::ID_ALARM ||
                id == CDs1MultiBertToolbox::ID_INJECTION) &&
               code == 0) {
        // The frame gets the command by a posted message, with the id in the low 16 bits, the code
        // above them and this page's window as the sender. As the code is 0 here, the word equals
        // the id.
        if (CMainFrame* frame = AfxGetMainFrame())
            postWndMessage(frame, MSG_COMMAND, static_cast<WPARAM>(id | (code << 16)),
                           reinterpret_cast<LPARAM>(getHwnd()));
    }
    return CMainPage::onCommand(id, code, sender);
}

// A forced close is granted even during a run. Otherwise a running measurement refuses it, and the
// warning is not opened again while a popup is still up.
int CDs1MultiBertResults::isAbleClose(int force)
{
    if (force || !running())
        return 1;
    if (!getPopupDialog(0))
        popInfoDialog(WARNING_DIALOG_ID, g_strWarning, kStopFirst, 0, 0, nullptr, kWarningFlags, 0);
    return 0;
}

int CDs1MultiBertResults::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, kTitle);
}

CToolBox* CDs1MultiBertResults::allocToolBox()
{
    return new CDs1MultiBertToolbox(m_iPort, "CDs1MultiBertToolbox", this);
}
