/*
 * Turns the values of a remote command into writes on the bound engine parameters. A command
 * enters the processor's table when constructed and leaves it when destroyed, so the processor has
 * to outlive it. A derived kind overrides the overload for its value form; the other forms fall to
 * the base, which fails the line. An accepting overload calls Writing() to open the instance's
 * transaction and only then writes, which leaves the final vote or rollback to the end of the
 * line.
 */
#include "engine/remote/RemoteCommand.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <type_traits>

#include "engine/core/Parameter.h"
#include "engine/remote/RemoteProcessor.h"

namespace {

// A value form the object does not take: the line fails (answered "FAIL",
// its writes rolled back) rather than passing with nothing done.
bool Unmatched(CRemoteProcessor* processor, const char* what)
{
    std::printf("Unmatched command %s\n", what);
    if (processor)
        processor->FailLine();
    return false;
}

}  // namespace

// A null processor leaves the object unregistered. Otherwise the table receives this pointer
// before the derived part is built, so no line may be handled for this number until construction
// has finished.
CRemoteCommand::CRemoteCommand(CRemoteProcessor* processor, int instance, int number)
    : m_pProcessor(processor), m_nInstance(instance), m_nNumber(number)
{
    if (m_pProcessor)
        m_pProcessor->RegisterCommand(m_nInstance, m_nNumber, this);
}

CRemoteCommand::~CRemoteCommand()
{
    if (m_pProcessor)
        m_pProcessor->UnregisterCommand(m_nInstance, m_nNumber, this);
}

bool CRemoteCommand::Command()
{
    return Unmatched(m_pProcessor, "");
}
bool CRemoteCommand::Command(bool)
{
    return Unmatched(m_pProcessor, "bool value");
}
bool CRemoteCommand::Command(unsigned int)
{
    return Unmatched(m_pProcessor, "uint32 value");
}
bool CRemoteCommand::Command(float)
{
    return Unmatched(m_pProcessor, "float value");
}

bool CRemoteCommand::Command(std::string* value)
{
    delete value;
    return Unmatched(m_pProcessor, "std::string value");
}

bool CRemoteCommand::Command(unsigned int, unsigned int)
{
    return Unmatched(m_pProcessor, "uint32 uint32 value");
}

bool CRemoteCommand::Command(unsigned int, unsigned int, unsigned int)
{
    return Unmatched(m_pProcessor, "uint32 uint32 uint32 value");
}

bool CRemoteCommand::Command(unsigned int, unsigned int, unsigned int, unsigned int)
{
    return Unmatched(m_pProcessor, "uint32 uint32 uint32 uint32 value");
}

bool CRemoteCommand::Command(unsigned int, unsigned int, unsigned int, unsigned int, unsigned int, unsigned int)
{
    return Unmatched(m_pProcessor, "uint32 uint32 uint32 uint32 uint32 value");
}

bool CRemoteCommand::Command(unsigned int, unsigned int, bool)
{
    return Unmatched(m_pProcessor, "uint32 uint32 bool value");
}

// Has to run before the first write of a command, since the processor opens the transaction here
// and a write made earlier would lie outside it. Repeated calls on one line join the same
// transaction.
void CRemoteCommand::Writing()
{
    if (m_pProcessor)
        m_pProcessor->Writing(m_nInstance);
}

bool CRemoteCommand::Fail()
{
    if (m_pProcessor)
        m_pProcessor->FailLine();
    return false;
}

bool CRemoteCommand::Fail(const std::string& message)
{
    if (m_pProcessor)
        m_pProcessor->FailLine(message);
    return false;
}

bool RemoteUnquote(std::string* token, std::string& text)
{
    // Ownership is taken before any check, so the early return frees the token as well.
    std::unique_ptr<std::string> owned(token);
    text.clear();
    // Below two characters, size minus 2 would wrap round to a huge count. The five-character
    // token "abc", quotes included, yields substr(1, 3), the bare abc; a token of just two quotes
    // yields an empty text and still succeeds.
    if (!owned || owned->size() < 2)
        return false;
    text = owned->substr(1, owned->size() - 2);
    return true;
}

bool CRemoteBoolCommand::Command(bool value)
{
    Writing();
    m_pParameter->Write(value, 0);
    return true;
}

bool CRemoteBoolMultiArrayCommand::Command(unsigned int row, unsigned int column, bool value)
{
    // Tested ahead of Writing(), so a refused position opens no transaction. Both indexes count
    // from 0: with 3 rows, row 2 is the last accepted.
    if (row >= m_pParameter->getRows() || column >= m_pParameter->getColumns())
        return Fail();
    Writing();
    m_pParameter->Write(row, column, value, 0);
    return true;
}

bool CRemoteEnumCommand::Command(unsigned int value)
{
    Writing();
    // A value past the int range turns negative and is refused by the vote
    // like any other value outside the enumeration.
    m_pParameter->Write(static_cast<int32_t>(value), 0);
    return true;
}

template <typename TParameter, typename T>
bool CRemoteValueCommand<TParameter, T>::Command(unsigned int value)
{
    static_assert(std::is_unsigned_v<T>, "the conversion keeps the low bits");
    this->Writing();
    // The cast happens before the vote, which therefore judges the shortened number: 300 sent to a
    // uint8_t parameter arrives as 44 (300 - 256).
    this->m_pParameter->Write(static_cast<T>(value), 0);
    return true;
}

// The member is defined only in this file, so a further parameter type needs its instantiation
// here along with the extern declaration in the header.
template class CRemoteValueCommand<CUint8Parameter, uint8_t>;
template class CRemoteValueCommand<CUint16Parameter, uint16_t>;
template class CRemoteValueCommand<CUint32Parameter, uint32_t>;

bool CRemoteFloatCommand::Command(float value)
{
    // The float vote lets a NaN through; one from a remote line never gets in.
    if (!std::isfinite(value))
        return Fail();
    Writing();
    m_pParameter->Write(value, 0);
    return true;
}

CRemoteTimeCommand::CRemoteTimeCommand(CRemoteProcessor* processor, int instance, int number, CUint32Parameter* amount,
                                       CEnumParameter* unit)
    : CRemoteCommand(processor, instance, number), m_pAmount(amount), m_pUnit(unit)
{
}

bool CRemoteTimeCommand::Command(unsigned int amount, unsigned int unit)
{
    Writing();
    // Amount and unit share one transaction, so a vote that refuses either of them takes both
    // back.
    m_pAmount->Write(static_cast<uint32_t>(amount), 0);
    m_pUnit->Write(static_cast<int32_t>(unit), 0);
    return true;
}

bool CRemoteDateTimeCommand::Command(unsigned int year, unsigned int month, unsigned int day, unsigned int hour,
                                     unsigned int minute, unsigned int second)
{
    // Fields that do not fit the broken-down time cannot be converted.
    if (year > static_cast<unsigned int>(INT_MAX) || month > static_cast<unsigned int>(INT_MAX) ||
        day > static_cast<unsigned int>(INT_MAX) || hour > static_cast<unsigned int>(INT_MAX) ||
        minute > static_cast<unsigned int>(INT_MAX) || second > static_cast<unsigned int>(INT_MAX))
        return false;
    std::tm local = {};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = static_cast<int>(year) - 1900;
    local.tm_mon = static_cast<int>(month) - 1;
    local.tm_mday = static_cast<int>(day);
    local.tm_hour = static_cast<int>(hour);
    local.tm_min = static_cast<int>(minute);
    local.tm_sec = static_cast<int>(second);
    local.tm_isdst = 0;
    // mktime normalises fields outside their usual range instead of refusing them, so 31 April is
    // taken as 1 May.
    const std::time_t seconds = std::mktime(&local);
    // The parameter holds unsigned 32-bit seconds: a time before 1970 or past
    // its range would be stored as a different date.
    if (seconds == static_cast<std::time_t>(-1) || seconds < 0 || static_cast<unsigned long long>(seconds) > UINT32_MAX)
        return false;
    Writing();
    m_pParameter->Write(static_cast<uint32_t>(seconds), 0);
    return true;
}

bool CRemoteUint8MultiArrayCommand::Command(unsigned int row, unsigned int column, unsigned int value)
{
    if (row >= m_pParameter->getRows() || column >= m_pParameter->getColumns())
        return Fail();
    Writing();
    m_pParameter->Write(row, column, static_cast<uint8_t>(value & 0xFFu), 0);
    return true;
}

bool CRemoteUint8ArrayCommand::Command(unsigned int index, unsigned int value)
{
    if (index >= m_pParameter->getLen())
        return Fail();
    Writing();
    m_pParameter->Write(index, static_cast<uint8_t>(value & 0xFFu), 0);
    return true;
}

bool CRemoteStringCommand::Command(std::string* value)
{
    std::string text;
    if (!RemoteUnquote(value, text))
        return Fail();
    Writing();
    m_pParameter->Write(text.c_str(), 0);
    return true;
}

bool CRemoteUint8ArrayStringCommand::Command(std::string* value)
{
    std::string text;
    if (!RemoteUnquote(value, text))
        return Fail();
    // Queries send the bytes back between double quotes: a quote or a control
    // character (NUL, the padding, aside) would break the reply's framing.
    for (const char c : text) {
        // Through unsigned char, bytes from 0x80 up stay above the control range; as signed char
        // values they would be negative and be refused.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || (u != 0 && u < 0x20) || u == 0x7F)
            return Fail("Text holds a control character or a double quote");
    }
    Writing();
    const uint32_t length = m_pParameter->getLen();
    uint32_t i = 0;
    for (; i < length && i < text.size(); ++i)
        m_pParameter->Write(i, static_cast<uint8_t>(text[i]), 0);
    // Clears what a longer earlier text left behind. With a length of 4, "ab" is stored as a, b,
    // 0, 0, and "abcdef" as abcd with nothing left to clear.
    for (; i < length; ++i)
        m_pParameter->Write(i, 0, 0);
    return true;
}
