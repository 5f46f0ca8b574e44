/*
 * Gives the overhead pages one way to read and write bytes, whether they lie in transmit
 * parameters or in received results. Every access uses the group current at that moment. Reads
 * outside the data give 0 and such writes do nothing, so callers need no range checks. A write
 * that changes something goes through one transaction on the parameter's manager.
 */
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/CGuiObject.h"

namespace {

// Section overhead is limited to nine rows even if the data behind it has more.
constexpr unsigned kSohRows = 9;

uint8_t bank()
{
    // Asked anew at each access, so an accessor follows a change of the current group.
    return CGuiObject::getGroup();
}

// One transaction on the parameter's manager; a refused vote is rolled back.
template <class TWrite>
void transact(CParameter* p, TWrite write)
{
    // Without a manager the write is dropped silently. The parameter itself is not checked here;
    // the callers have done so.
    CParamManager* manager = p->getManager();
    if (!manager)
        return;
    CWriteTransaction transaction(manager, bank());
    // The write has to fall between the opening of the transaction and its commit.
    write();
    transaction.Commit();
}

}  // namespace

// The index is ignored, since this trace is a single byte.
unsigned char CTxUint8TraceAccess::Read(unsigned)
{
    return m_pParam ? m_pParam->Read(bank()) : 0;
}

unsigned char CTxStringTraceAccess::Read(unsigned index)
{
    return m_pParam ? m_pParam->Read(index, bank()) : 0;
}

unsigned char CRxUint8ArrayTraceAccess::Read(unsigned index)
{
    return m_pResult ? m_pResult->Read(index, bank()) : 0;
}

CTraceAccess* CUint8ArrayAccess::getTrace()
{
    // The length parameter's value is the slot number: 0, 1 or 2. Without the parameter slot 0 is
    // used, and a value outside the range gives null, which callers must expect.
    const int32_t len = m_pTraceLen ? m_pTraceLen->Read(bank()) : 0;
    return len >= 0 && len < 3 ? m_pTraces[len] : nullptr;
}

void CUint8ArrayAccess::setTrace(CTraceAccess* trace, unsigned index)
{
    // An index above 2 is ignored. Only the pointer is stored.
    if (index < 3)
        m_pTraces[index] = trace;
}

CTxUint8MultiArrayAccess::CTxUint8MultiArrayAccess(CUint8MultiArrayParameter* soh, CEnumParameter* traceLen,
                                                   CBoolParameter* payloadThru, CBoolMultiArrayParameter* thru,
                                                   unsigned channels)
    : CUint8ArrayAccess(traceLen), m_pSoh(soh), m_pPayloadThru(payloadThru), m_pThru(thru), m_nChannels(channels)
{
}

// Both the column asked for and the frame column worked out from it must lie in the array. The
// null test comes first because the later ones use the array.
bool CTxUint8MultiArrayAccess::inside(unsigned row, unsigned column, unsigned channel) const
{
    return m_pSoh && row < kSohRows && row < m_pSoh->getRows() && column < m_pSoh->getColumns() &&
           frameColumn(column, channel) < m_pSoh->getColumns();
}

unsigned CTxUint8MultiArrayAccess::getSize()
{
    return m_pSoh ? m_pSoh->getRows() * m_pSoh->getColumns() : 0;
}

unsigned char CTxUint8MultiArrayAccess::Read(unsigned row, unsigned column, unsigned channel)
{
    return inside(row, column, channel) ? m_pSoh->Read(row, frameColumn(column, channel), bank()) : 0;
}

void CTxUint8MultiArrayAccess::Write(unsigned row, unsigned column, unsigned channel, unsigned char value)
{
    const unsigned col = frameColumn(column, channel);
    // Writing the value already held opens no transaction. The column worked out above is used
    // only once the range test has passed.
    if (!inside(row, column, channel) || m_pSoh->Read(row, col, bank()) == value)
        return;
    transact(m_pSoh, [&] { m_pSoh->Write(row, col, value, bank()); });
}

bool CTxUint8MultiArrayAccess::IsThru(unsigned row, unsigned column, unsigned channel)
{
    // A byte counts as passed through only when the payload switch and the byte's own switch are
    // both on.
    return m_pPayloadThru && m_pThru && inside(row, column, channel) && m_pPayloadThru->Read(bank()) &&
           m_pThru->Read(row, frameColumn(column, channel), bank());
}

void CTxUint8MultiArrayAccess::SetThru(unsigned row, unsigned column, unsigned channel, bool on)
{
    const unsigned col = frameColumn(column, channel);
    // Only the byte's own switch is changed, whatever the payload switch says, so IsThru can still
    // answer false after a switch to on.
    if (!m_pThru || !inside(row, column, channel) || m_pThru->Read(row, col, bank()) == on)
        return;
    transact(m_pThru, [&] { m_pThru->Write(row, col, on, bank()); });
}

CTxUint8ArrayAccess::CTxUint8ArrayAccess(CUint8ArrayParameter* poh, CEnumParameter* traceLen,
                                         CBoolParameter* payloadThru)
    : CUint8ArrayAccess(traceLen), m_pPoh(poh), m_pPayloadThru(payloadThru)
{
}

unsigned CTxUint8ArrayAccess::getSize()
{
    return m_pPoh ? m_pPoh->getLen() : 0;
}

// Path overhead is a plain list of bytes: the row is the index, and column and channel are
// ignored.
unsigned char CTxUint8ArrayAccess::Read(unsigned row, unsigned, unsigned)
{
    return m_pPoh && row < m_pPoh->getLen() ? m_pPoh->Read(row, bank()) : 0;
}

void CTxUint8ArrayAccess::Write(unsigned row, unsigned, unsigned, unsigned char value)
{
    // The same guards as for section bytes: no array, a row past its end or an unchanged value
    // ends the call before a transaction is opened.
    if (!m_pPoh || row >= m_pPoh->getLen() || m_pPoh->Read(row, bank()) == value)
        return;
    transact(m_pPoh, [&] { m_pPoh->Write(row, value, bank()); });
}

bool CTxUint8ArrayAccess::IsThru(unsigned, unsigned, unsigned)
{
    // There is no switch for each byte here, so the payload switch answers for all of them.
    return m_pPayloadThru && m_pPayloadThru->Read(bank());
}

CRxUint8MultiArrayAccess::CRxUint8MultiArrayAccess(CUint8ArrayResult** results, CEnumParameter* traceLen,
                                                   unsigned rowLength, unsigned channels)
    : CUint8ArrayAccess(traceLen), m_ppResults(results), m_nRowLength(rowLength), m_nChannels(channels)
{
}

CUint8ArrayResult* CRxUint8MultiArrayAccess::channelResult(unsigned channel) const
{
    // Each channel has its own result; a channel out of range gives null, which the callers test.
    return m_ppResults && channel < m_nChannels ? m_ppResults[channel] : nullptr;
}

unsigned CRxUint8MultiArrayAccess::getSize()
{
    // This is the size of the first channel's result, not the sum over the channels.
    CUint8ArrayResult* first = channelResult(0);
    return first ? first->getSize(bank()) : 0;
}

bool CRxUint8MultiArrayAccess::isValid(unsigned channel)
{
    CUint8ArrayResult* r = channelResult(channel);
    return r && r->IsValid(bank());
}

unsigned char CRxUint8MultiArrayAccess::Read(unsigned row, unsigned column, unsigned channel)
{
    CUint8ArrayResult* r = channelResult(channel);
    if (!r || row >= kSohRows || column >= m_nRowLength)
        return 0;
    // The bytes lie row after row: with a row length of 9, row 2 and column 3 give index 21. The
    // column test above keeps a column that is too large from running into the next row.
    const unsigned index = m_nRowLength * row + column;
    // The result may hold fewer bytes than nine full rows, so the index is checked against its
    // size as well.
    return index < r->getSize(bank()) ? r->Read(index, bank()) : 0;
}

CRxUint8ArrayAccess::CRxUint8ArrayAccess(CUint8ArrayResult* poh, CEnumParameter* traceLen)
    : CUint8ArrayAccess(traceLen), m_pPoh(poh)
{
}

unsigned CRxUint8ArrayAccess::getSize()
{
    return m_pPoh ? m_pPoh->getSize(bank()) : 0;
}

bool CRxUint8ArrayAccess::isValid(unsigned)
{
    return m_pPoh && m_pPoh->IsValid(bank());
}

unsigned char CRxUint8ArrayAccess::Read(unsigned row, unsigned, unsigned)
{
    // A missing result and a row past its end both read as 0, the same as a received zero; isValid
    // tells whether there is a valid result.
    return m_pPoh && row < m_pPoh->getSize(bank()) ? m_pPoh->Read(row, bank()) : 0;
}
