#include "module-ui/wexa/CWexaPrbsParameter.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/wexa/WexaNames.h"

#include <cstdio>

namespace {

// A given value (not -1) and the engine's; a missing parameter matches none.
bool same(int32_t given, CBoolParameter* p)
{
    return given < 0 || (p && p->Read(CGuiObject::getGroup()) == (given != 0));
}

bool same(int32_t given, CEnumParameter* p)
{
    return given < 0 || (p && p->Read(CGuiObject::getGroup()) == given);
}

void put(int32_t given, CBoolParameter* p)
{
    if (given >= 0 && p)
        p->Write(given != 0, CGuiObject::getGroup());
}

void put(int32_t given, CEnumParameter* p)
{
    if (given >= 0 && p)
        p->Write(given, CGuiObject::getGroup());
}

bool rowMatches(const wexa::SPrbsRow& row, const SRxPrbsSettings& s)
{
    return same(row.automatic, s.automatic) && same(row.outOfService, s.outOfService) && same(row.pattern, s.pattern);
}

bool rowMatches(const wexa::SPrbsTxRow& row, const STxPrbsSettings& s)
{
    return same(row.thru, s.thru) && same(row.pattern, s.pattern);
}

void putRow(const wexa::SPrbsRow& row, const SRxPrbsSettings& s)
{
    put(row.automatic, s.automatic);
    put(row.outOfService, s.outOfService);
    put(row.pattern, s.pattern);
}

void putRow(const wexa::SPrbsTxRow& row, const STxPrbsSettings& s)
{
    put(row.thru, s.thru);
    put(row.pattern, s.pattern);
}

template <class TRow, int Count>
const TRow* rowAt(TRow (&rows)[Count], int index)
{
    return index >= 0 && index < Count ? &rows[index] : nullptr;
}

template <class TRow, int Count, class TSettings>
int firstMatch(TRow (&rows)[Count], const TSettings& s)
{
    for (int i = 0; i < Count; ++i)
        if (rowMatches(rows[i], s))
            return i;
    return 0;
}

// The row's values in one transaction: kept on a passed vote (write) or
// always undone (trial).
template <class TRow, class TSettings>
bool transactRow(CParamManager* manager, const TRow& row, const TSettings& s, bool trial)
{
    if (manager == nullptr)
        return false;
    CWriteTransaction transaction(manager, CGuiObject::getGroup());
    putRow(row, s);
    if (trial) {
        const bool passed = manager->Test(CGuiObject::getGroup(), nullptr);
        transaction.Recover();
        return passed;
    }
    return transaction.Commit();
}

template <class TRow, int Count, class TSettings>
bool writeRow(CParamManager* manager, TRow (&rows)[Count], int index, const TSettings& s)
{
    const TRow* row = rowAt(rows, index);
    if (row == nullptr || index == s.current())
        return false;
    return transactRow(manager, *row, s, false);
}

template <class TRow, int Count, class TSettings>
bool testRow(CParamManager* manager, TRow (&rows)[Count], int index, const TSettings& s)
{
    const TRow* row = rowAt(rows, index);
    return row && transactRow(manager, *row, s, true);
}

template <class TRow, int Count>
const char* rowName(TRow (&rows)[Count], int index)
{
    const TRow* row = rowAt(rows, index);
    return row ? row->text : nullptr;
}

}  // namespace

int SRxPrbsSettings::current() const
{
    return firstMatch(wexa::prbsList, *this);
}

int STxPrbsSettings::current() const
{
    return firstMatch(wexa::prbsTxList, *this);
}

// ---- receiver ----

CWexaPrbsParameter::CWexaPrbsParameter(CBoolParameter* automatic, CBoolParameter* outOfService, CEnumParameter* pattern,
                                       const char* title, CBoolParameter* condition)
    : CGeneralListParameter(outOfService, title, wexa::PRBS_ROWS, condition), m_settings{automatic, outOfService,
                                                                                         pattern}
{
    wexa::fillNameTables();
}

bool CWexaPrbsParameter::writeValue(int index)
{
    return writeRow(manager(), wexa::prbsList, index, m_settings);
}

bool CWexaPrbsParameter::Test(int index)
{
    return testRow(manager(), wexa::prbsList, index, m_settings);
}

int CWexaPrbsParameter::getListSize()
{
    return wexa::PRBS_ROWS;
}

const char* CWexaPrbsParameter::getItemName(int index)
{
    return rowName(wexa::prbsList, index);
}

int CWexaPrbsParameter::getCurrentId()
{
    return m_settings.current();
}

// ---- transmitter ----

CWexaTxPrbsParameter::CWexaTxPrbsParameter(CBoolParameter* thru, CEnumParameter* pattern, const char* title,
                                           CBoolParameter* condition)
    : CGeneralListParameter(pattern, title, wexa::PRBS_TX_ROWS, condition), m_settings{thru, pattern}
{
    wexa::fillNameTables();
}

bool CWexaTxPrbsParameter::writeValue(int index)
{
    return writeRow(manager(), wexa::prbsTxList, index, m_settings);
}

bool CWexaTxPrbsParameter::Test(int index)
{
    return testRow(manager(), wexa::prbsTxList, index, m_settings);
}

int CWexaTxPrbsParameter::getListSize()
{
    return wexa::PRBS_TX_ROWS;
}

const char* CWexaTxPrbsParameter::getItemName(int index)
{
    return rowName(wexa::prbsTxList, index);
}

int CWexaTxPrbsParameter::getCurrentId()
{
    return m_settings.current();
}

// ---- read-only twins ----

CWexaPrbsParameterResult::CWexaPrbsParameterResult(CBoolParameter* automatic, CBoolParameter* outOfService,
                                                   CEnumParameter* pattern, const char* title,
                                                   CBoolParameter* condition)
    : CGuiResult(condition, title, false), m_settings{automatic, outOfService, pattern}
{
    wexa::fillNameTables();
}

void CWexaPrbsParameterResult::onDraw(CDC* dc)
{
    const uint8_t group = getGroup();
    const bool automatic = m_settings.automatic && m_settings.automatic->Read(group);
    const bool outOfService = m_settings.outOfService && m_settings.outOfService->Read(group);
    const char* value = "Live";
    if (outOfService)
        value = m_settings.pattern ? wexa::patternName(m_settings.pattern->Read(group)) : "?";
    formatText("%s%s", automatic ? "Auto/" : "", value);
    drawNamed(dc, PIXEL_black);
}

int CWexaPrbsParameterResult::getListSize()
{
    return wexa::PRBS_ROWS;
}

const char* CWexaPrbsParameterResult::getItemName(int index)
{
    return rowName(wexa::prbsList, index);
}

int CWexaPrbsParameterResult::getCurrentId()
{
    return m_settings.current();
}

CWexaTxPrbsParameterResult::CWexaTxPrbsParameterResult(CBoolParameter* thru, CEnumParameter* pattern, const char* title,
                                                       CBoolParameter* condition)
    : CGuiResult(condition, title, false), m_settings{thru, pattern}
{
    wexa::fillNameTables();
}

void CWexaTxPrbsParameterResult::onDraw(CDC* dc)
{
    setText(getItemName(getCurrentId()));
    drawNamed(dc, PIXEL_black);
}

void CWexaTxPrbsParameterResult::onPrint()
{
    std::printf("\t%s", getItemName(getCurrentId()));
}

int CWexaTxPrbsParameterResult::getListSize()
{
    return wexa::PRBS_TX_ROWS;
}

const char* CWexaTxPrbsParameterResult::getItemName(int index)
{
    return rowName(wexa::prbsTxList, index);
}

int CWexaTxPrbsParameterResult::getCurrentId()
{
    return m_settings.current();
}
