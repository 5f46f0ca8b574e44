/*
 * Translates between a row of the SONET rate table and the parameters for rate and port type. The
 * real write and the trial share one method that sets all four parameters in a transaction; they
 * differ in whether it is committed or taken back. In the other direction, a row is found by rate
 * and port type together, for the list's current entry as for the read-only name. The interface
 * widget needs no row and goes by port type and wavelength.
 */
#include "module-ui/wexa/CSonetRateParameter.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "module-ui/wexa/WexaNames.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// The -1 keeps a missing parameter apart from a real 0, which the interface widget takes as
// electrical.
int32_t readOr(CEnumParameter* p, uint8_t group)
{
    return p ? p->Read(group) : -1;
}

const wexa::SSonetRateRow* rowAt(int index)
{
    return index >= 0 && index < wexa::SONET_RATE_ROWS ? &wexa::sonetRateList[index] : nullptr;
}

// The row of that rate and port type; null when none matches.
const wexa::SSonetRateRow* rowOf(int32_t rate, int32_t portType)
{
    for (const wexa::SSonetRateRow& row : wexa::sonetRateList)
        if (row.rate == rate && row.portType == portType)
            return &row;
    return nullptr;
}

void put(CEnumParameter* p, int32_t value)
{
    if (p)
        p->Write(value, CGuiObject::getGroup());
}

}  // namespace

CSonetRateParameter::CSonetRateParameter(CEnumParameter* rxRate, CEnumParameter* txRate, CEnumParameter* rxPortType,
                                         CEnumParameter* txPortType, const char* title, CBoolParameter* condition)
    : CProgressGeneralListParameter(rxRate, title, wexa::SONET_RATE_ROWS, condition), m_pRxRate(rxRate),
      m_pTxRate(txRate), m_pRxPortType(rxPortType), m_pTxPortType(txPortType)
{
}

// The join has to happen here: once this destructor has ended, a virtual call from the thread no
// longer reaches this class.
CSonetRateParameter::~CSonetRateParameter()
{
    joinWork();
}

int CSonetRateParameter::getListSize()
{
    return wexa::SONET_RATE_ROWS;
}

const char* CSonetRateParameter::getItemName(int index)
{
    const wexa::SSonetRateRow* row = rowAt(index);
    return row ? row->text : nullptr;
}

int CSonetRateParameter::getCurrentId()
{
    const wexa::SSonetRateRow* row = rowOf(readOr(m_pRxRate, 0), readOr(m_pRxPortType, 0));
    // The pointer difference is the row's index. A combination without a row yields 0, so 0 does
    // not prove that the first row is set.
    return row ? static_cast<int>(row - wexa::sonetRateList) : 0;
}

bool CSonetRateParameter::isCurrent(int index)
{
    const wexa::SSonetRateRow* row = rowAt(index);
    const uint8_t group = getGroup();
    // An index outside the table counts as current, so writeValue() stops there without opening a
    // transaction.
    return row == nullptr || (readOr(m_pRxRate, group) == row->rate && readOr(m_pRxPortType, group) == row->portType);
}

bool CSonetRateParameter::putRow(int index, bool trial)
{
    const wexa::SSonetRateRow* row = rowAt(index);
    CParamManager* manager = m_pRxRate ? m_pRxRate->getManager() : nullptr;
    if (row == nullptr || manager == nullptr)
        return false;
    // Opened before the first write so that the four values are accepted or taken back together,
    // and receiver and transmitter cannot end up on different rows.
    CWriteTransaction transaction(manager, getGroup());
    put(m_pRxRate, row->rate);
    put(m_pTxRate, row->rate);
    put(m_pRxPortType, row->portType);
    put(m_pTxPortType, row->portType);
    if (!trial)
        return transaction.Commit();
    // The test must come before Recover(), while the row's values are still in place. A trial is
    // taken back whether it passed or not.
    const bool passed = manager->Test(getGroup(), nullptr);
    transaction.Recover();
    return passed;
}

bool CSonetRateParameter::writeValue(int index)
{
    // False means that nothing was written, because the row was already set, or that the write was
    // refused.
    return !isCurrent(index) && putRow(index, false);
}

bool CSonetRateParameter::Test(int index)
{
    return putRow(index, true);
}

// ---- read-only ----

CSonetRateResult::CSonetRateResult(CEnumParameter* rate, CEnumParameter* portType, const char* title,
                                   CBoolParameter* condition)
    : CGuiResult(condition, title, false), m_pRate(rate), m_pPortType(portType)
{
}

const char* CSonetRateResult::rateName() const
{
    const wexa::SSonetRateRow* row = rowOf(readOr(m_pRate, getGroup()), readOr(m_pPortType, getGroup()));
    return row ? row->text : "";
}

void CSonetRateResult::onDraw(CDC* dc)
{
    setText(rateName());
    drawNamed(dc, PIXEL_black);
}

void CSonetRateResult::onPrint()
{
    std::printf("\t%s", rateName());
}

CSonetInterfaceResult::CSonetInterfaceResult(CEnumParameter* portType, CUint16Result* wavelength, const char* title,
                                             CBoolParameter* condition)
    : CGuiResult(condition, title, false), m_pPortType(portType), m_pWavelength(wavelength)
{
}

void CSonetInterfaceResult::format(char* text, size_t size) const
{
    const uint8_t group = getGroup();
    // The port type decides first, so an electrical port shows no wavelength even if a valid one
    // is present. Otherwise a valid 1310 gives "1310nm".
    if (readOr(m_pPortType, group) == 0)
        std::snprintf(text, size, "%s", g_pElectricalStr);
    else if (m_pWavelength && m_pWavelength->IsValid(group))
        std::snprintf(text, size, "%dnm", static_cast<int>(m_pWavelength->Read(group)));
    else
        std::snprintf(text, size, "*");
}

void CSonetInterfaceResult::onDraw(CDC* dc)
{
    char text[TEXT_SIZE];
    format(text, sizeof text);
    setText(text);
    drawNamed(dc, PIXEL_black);
}

void CSonetInterfaceResult::onPrint()
{
    char text[TEXT_SIZE];
    format(text, sizeof text);
    std::printf("\t%s", text);
}
