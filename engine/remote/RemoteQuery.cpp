/*
 * Turns the current value of a bound engine object into the text of one remote reply. A query
 * enters the processor's table when it is built, is called there through the Query overload that
 * matches its number of arguments, reads its object and hands one string ending in ";" to the
 * writer. A position outside the object's shape writes nothing and fails the whole line through
 * the processor instead. The two text helpers for numbers and durations are shared by the query
 * kinds, which hold only pointers and settings fixed at construction.
 */
#include "engine/remote/RemoteQuery.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

CRemoteQuery::CRemoteQuery(CRemoteProcessor* processor, int instance, int number)
    : m_pProcessor(processor), m_nInstance(instance), m_nNumber(number)
{
    // The table receives the pointer while the derived part is still unbuilt, so no line may be
    // processed until construction has finished. A null processor leaves the query unregistered.
    if (m_pProcessor)
        m_pProcessor->RegisterQuery(m_nInstance, m_nNumber, this);
}

CRemoteQuery::~CRemoteQuery()
{
    // Passing this object takes only this query out of the number, so another one registered there
    // stays. The processor must still exist at this point.
    if (m_pProcessor)
        m_pProcessor->UnregisterQuery(m_nInstance, m_nNumber, this);
}

// A derived query overrides the one overload that fits its shape. Called with another number of
// arguments, it lands in one of these and neither writes a reply nor fails the line.
void CRemoteQuery::Query(CRemoteWriter*) {}
void CRemoteQuery::Query(CRemoteWriter*, unsigned int) {}
void CRemoteQuery::Query(CRemoteWriter*, unsigned int, unsigned int) {}

void CRemoteQuery::Fail()
{
    if (m_pProcessor)
        m_pProcessor->FailLine();
}

std::string RemoteNumber(uint32_t value, bool hex)
{
    // The longest text is 4294967295, ten digits and the terminator, so 16 bytes always suffice.
    char text[16];
    std::snprintf(text, sizeof text, hex ? "%x" : "%u", static_cast<unsigned int>(value));
    return text;
}

// Splits by division and remainder: 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds, so
// "1/2:3:4", or " 1/2:3:4" with padDays. Hours, minutes and seconds get no leading zeros, and days
// above 99 simply take more characters.
std::string RemoteDuration(uint32_t seconds, bool padDays)
{
    char text[48];
    std::snprintf(text, sizeof text, padDays ? "%2u/%u:%u:%u" : "%u/%u:%u:%u",
                  static_cast<unsigned int>(seconds / 86400u), static_cast<unsigned int>((seconds / 3600u) % 24u),
                  static_cast<unsigned int>((seconds / 60u) % 60u), static_cast<unsigned int>(seconds % 60u));
    return text;
}

CRemoteVersionQuery::CRemoteVersionQuery(CRemoteProcessor* processor, int instance, int number)
    : CRemoteQuery(processor, instance, number)
{
}

void CRemoteVersionQuery::Query(CRemoteWriter* writer)
{
    writer->Write(std::string("X86 Debug;"));
}

CRemoteSerialNumberQuery::CRemoteSerialNumberQuery(CRemoteProcessor* processor, int instance, int number)
    : CRemoteQuery(processor, instance, number)
{
}

void CRemoteSerialNumberQuery::Query(CRemoteWriter* writer)
{
    writer->Write(std::string("Simulation;"));
}

void CRemoteBoolQuery::Query(CRemoteWriter* writer)
{
    writer->Write(std::string(m_pParameter->Read(0) ? "TRUE;" : "FALSE;"));
}

void CRemoteBoolMultiArrayQuery::Query(CRemoteWriter* writer, unsigned int row, unsigned int column)
{
    // Both positions are unsigned, so checking the upper bounds is enough; it has to happen before
    // the read.
    if (row >= m_pParameter->getRows() || column >= m_pParameter->getColumns()) {
        Fail();
        return;
    }
    writer->Write(std::string(m_pParameter->Read(row, column, 0) ? "TRUE;" : "FALSE;"));
}

void CRemoteEnumQuery::Query(CRemoteWriter* writer)
{
    WriteValue(writer, m_pParameter->getConverter());
}

void CRemoteEnumQuery::WriteValue(CRemoteWriter* writer, const CEnumConverter* converter)
{
    const int32_t value = m_pParameter->Read(0);
    // A missing converter and a value without a name both end in the number, so an unnamed 3
    // answers "3;".
    const char* name = converter ? converter->getValueString(value) : nullptr;
    std::string reply = name ? std::string(name) : std::to_string(value);
    reply += ';';
    writer->Write(reply);
}

CRemoteAltEnumQuery::CRemoteAltEnumQuery(CRemoteProcessor* processor, int instance, int number,
                                         CEnumParameter* parameter, CEnumConverter* alternative,
                                         CBoolParameter* condition)
    : CRemoteEnumQuery(processor, instance, number, parameter), m_pAlternative(alternative), m_pCondition(condition)
{
}

void CRemoteAltEnumQuery::Query(CRemoteWriter* writer)
{
    // Without an alternative converter this branch answers the number; it does not fall back to
    // the parameter's own names.
    if (m_pCondition == nullptr || m_pCondition->Read(0))
        WriteValue(writer, m_pAlternative);
    else
        CRemoteEnumQuery::Query(writer);
}

void CRemoteUint32Query::Query(CRemoteWriter* writer)
{
    writer->Write(RemoteNumber(m_pParameter->Read(0), m_bHex) + ";");
}

void CRemoteUint16Query::Query(CRemoteWriter* writer)
{
    writer->Write(RemoteNumber(m_pParameter->Read(0), m_bHex) + ";");
}

// The value widens to 32 bits on the way into RemoteNumber, so it prints as a number and not as a
// character.
void CRemoteUint8Query::Query(CRemoteWriter* writer)
{
    writer->Write(RemoteNumber(m_pParameter->Read(0), m_bHex) + ";");
}

void CRemoteUint32BitfieldQuery::Query(CRemoteWriter* writer)
{
    const uint32_t value = m_pParameter->Read(0);
    std::string reply;
    for (uint32_t bit = 0; bit < 32; ++bit) {
        // The value 0x412 has bits 1, 4 and 10 set and answers "1,4,10;", or "1,4,a;" in
        // hexadecimal. With no bit set the reply is just ";".
        if ((value >> bit) & 1u) {
            if (!reply.empty())
                reply += ',';
            reply += RemoteNumber(bit, m_bHex);
        }
    }
    reply += ';';
    writer->Write(reply);
}

void CRemoteUint8ArrayQuery::Query(CRemoteWriter* writer, unsigned int index)
{
    if (index >= m_pParameter->getLen()) {
        Fail();
        return;
    }
    writer->Write(RemoteNumber(m_pParameter->Read(index, 0), m_bHex) + ";");
}

void CRemoteUint8MultiArrayQuery::Query(CRemoteWriter* writer, unsigned int row, unsigned int column)
{
    if (row >= m_pParameter->getRows() || column >= m_pParameter->getColumns()) {
        Fail();
        return;
    }
    writer->Write(RemoteNumber(m_pParameter->Read(row, column, 0), m_bHex) + ";");
}

CRemoteResultUint8ArrayQuery::CRemoteResultUint8ArrayQuery(CRemoteProcessor* processor, int instance, int number,
                                                           CUint8ArrayResult* result, bool hex)
    : CRemoteQuery(processor, instance, number), m_pResult(result), m_bHex(hex)
{
}

namespace {

// The element of an array result, "*" while the result is suppressed or not
// valid, as every result reads then; false (nothing written) for an index
// outside the array.
bool WriteResultElement(CRemoteWriter* writer, const CUint8ArrayResult* result, unsigned int index, bool hex)
{
    // Tested before the result's state, so a bad index fails the line even while the result would
    // answer "*".
    if (index >= result->getSize(0))
        return false;
    if (result->ReadSuppressed(0) || !result->IsValid(0))
        writer->Write(std::string(kInvalidResultText) + ";");
    else
        writer->Write(RemoteNumber(result->Read(index, 0), hex) + ";");
    return true;
}

}  // namespace

void CRemoteResultUint8ArrayQuery::Query(CRemoteWriter* writer, unsigned int index)
{
    if (!WriteResultElement(writer, m_pResult, index, m_bHex))
        Fail();
}

CRemoteResultUint8ArrayVectorQuery::CRemoteResultUint8ArrayVectorQuery(CRemoteProcessor* processor, int instance,
                                                                       int number, CUint8ArrayResult** results,
                                                                       CUint8Parameter* selector, bool hex)
    : CRemoteQuery(processor, instance, number), m_ppResults(results), m_pSelector(selector), m_bHex(hex)
{
}

void CRemoteResultUint8ArrayVectorQuery::Query(CRemoteWriter* writer, unsigned int index)
{
    // The selector's range is the array's size; a selector of 0 would read
    // before the array.
    const uint8_t selector = m_pSelector->Read(0);
    // The null test comes last because it indexes the array with the selector checked just before
    // it. A selector of 2 picks entry 1; an empty entry fails the line like a selector out of
    // range.
    if (selector < 1 || selector > m_pSelector->getMax(0) || m_ppResults[selector - 1] == nullptr) {
        Fail();
        return;
    }
    if (!WriteResultElement(writer, m_ppResults[selector - 1], index, m_bHex))
        Fail();
}

void CRemoteFloatQuery::Query(CRemoteWriter* writer)
{
    // The stream's default: general notation, six significant digits.
    std::ostringstream reply;
    // For example, 0.1234567 answers "0.123457;" and 1234567 answers "1.23457e+06;".
    reply << m_pParameter->Read(0) << ';';
    writer->Write(reply.str());
}

void CRemoteTimeQuery::Query(CRemoteWriter* writer)
{
    writer->Write(RemoteDuration(m_pParameter->Read(0), true) + ";");
}

CRemoteTrigModeQuery::CRemoteTrigModeQuery(CRemoteProcessor* processor, int instance, int number, CEnumParameter* mode,
                                           CUint32Parameter* runTime, CUint32Parameter* startTime)
    : CRemoteQuery(processor, instance, number), m_pMode(mode), m_pRunTime(runTime), m_pStartTime(startTime)
{
}

void CRemoteTrigModeQuery::Query(CRemoteWriter* writer)
{
    // Built before the switch because modes 1 and 2 both end in it; a run time of 90 seconds gives
    // "TIMED,0/0:1:30".
    const std::string timed = "TIMED," + RemoteDuration(m_pRunTime->Read(0), false);
    switch (m_pMode->Read(0)) {
    case 1: writer->Write(timed + ";"); break;
    case 2: {
        const std::time_t start = static_cast<std::time_t>(m_pStartTime->Read(0));
        std::tm local = {};
        char date[96] = "";
        // The start time is shown in the local time zone. The struct counts years from 1900 and
        // months from 0, hence the two corrections. If the conversion fails, date stays empty and
        // the reply begins "AUTO,,TIMED,".
        if (localtime_r(&start, &local) != nullptr)
            std::snprintf(date, sizeof date, "%d/%d/%d/%d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour, local.tm_min, local.tm_sec);
        writer->Write(std::string("AUTO,") + date + "," + timed + ";");
        break;
    }
    // Takes every mode other than 1 and 2, not just one value.
    default: writer->Write(std::string("CONT;")); break;
    }
}

void CRemoteStringQuery::Query(CRemoteWriter* writer)
{
    writer->Write(std::string("\"") + m_pParameter->Read(0) + "\";");
}

void CRemoteUint8ArrayStringQuery::Query(CRemoteWriter* writer)
{
    std::string reply = "\"";
    const uint32_t length = m_pParameter->getLen();
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t c = m_pParameter->Read(i, 0);
        // Elements from 128 up are dropped without a substitute, so the text can be shorter than
        // the array. A 0 does not end it: 72, 200, 0, 105 gives "H", the zero character and "i".
        if (c < 128)
            reply += static_cast<char>(c);
    }
    reply += "\";";
    writer->Write(reply);
}
