/*
 * Parses input with the RemoteTest grammar and turns every command or query call it receives into
 * one text entry in a log. The overloads only format their arguments; the Record of each class
 * builds the entry, appends it and settles the outcome. The log is reached through a pointer these
 * objects do not own, so it must outlive them, and its order is the order of the calls.
 */
#include "engine/remote/tests/lang/TestRemoteProcessor.h"

#include <cstdio>
#include <memory>

#include "engine/remote/testlang/RemoteTestGrammar.hh"

int CTestRemoteProcessor::onParse(CRemoteWriter* writer)
{
    // The parser lives for one call, so no parse state carries over; Bison returns 0 for accepted
    // input and nonzero otherwise.
    RemoteTest::COrsaRemoteParser parser(*this, writer);
    return parser.parse();
}

namespace {

std::string U(unsigned int v)
{
    return std::to_string(v) + "u";
}

std::string B(bool v)
{
    return v ? "true" : "false";
}

}  // namespace

CRecordingCommand::CRecordingCommand(CRemoteProcessor* processor, int instance, int number,
                                     std::vector<std::string>* log, bool result)
    : CRemoteCommand(processor, instance, number), m_pLog(log), m_bResult(result)
{
}

bool CRecordingCommand::Record(const std::string& arguments)
{
    // Logged before the failure check, so a failing call still leaves its entry: number 35,
    // instance 0 and true give C35@0(true).
    m_pLog->push_back("C" + std::to_string(m_nNumber) + "@" + std::to_string(m_nInstance) + "(" + arguments + ")");
    // A requested line failure takes precedence over the configured result.
    if (m_bFailLine) {
        return Fail();
    }
    return m_bResult;
}

bool CRecordingCommand::Command()
{
    return Record("");
}

bool CRecordingCommand::Command(bool value)
{
    return Record(B(value));
}

bool CRecordingCommand::Command(unsigned int value)
{
    return Record(U(value));
}

bool CRecordingCommand::Command(float value)
{
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 1.5 gives 1.5f, 2.0 gives 2f.
    std::snprintf(text, sizeof text, "%gf", static_cast<double>(value));
    return Record(text);
}

bool CRecordingCommand::Command(std::string* value)
{
    // Takes ownership, so the string is freed on return; value must not be null.
    std::unique_ptr<std::string> owned(value);
    return Record(*owned);
}

bool CRecordingCommand::Command(unsigned int a, unsigned int b)
{
    return Record(U(a) + "," + U(b));
}

bool CRecordingCommand::Command(unsigned int a, unsigned int b, unsigned int c)
{
    return Record(U(a) + "," + U(b) + "," + U(c));
}

bool CRecordingCommand::Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    return Record(U(a) + "," + U(b) + "," + U(c) + "," + U(d));
}

bool CRecordingCommand::Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d, unsigned int e,
                                unsigned int f)
{
    return Record(U(a) + "," + U(b) + "," + U(c) + "," + U(d) + "," + U(e) + "," + U(f));
}

bool CRecordingCommand::Command(unsigned int a, unsigned int b, bool value)
{
    return Record(U(a) + "," + U(b) + "," + B(value));
}

CRecordingQuery::CRecordingQuery(CRemoteProcessor* processor, int instance, int number, std::vector<std::string>* log)
    : CRemoteQuery(processor, instance, number), m_pLog(log)
{
}

void CRecordingQuery::Record(CRemoteWriter* writer, const std::string& arguments)
{
    std::string entry = "Q" + std::to_string(m_nNumber) + "@" + std::to_string(m_nInstance) + "(" + arguments + ")";
    m_pLog->push_back(entry);
    // A failing query is logged but writes no reply.
    if (m_bFailLine) {
        Fail();
        return;
    }
    writer->Write(entry + ";");
}

void CRecordingQuery::Query(CRemoteWriter* writer)
{
    Record(writer, "");
}

void CRecordingQuery::Query(CRemoteWriter* writer, unsigned int index)
{
    Record(writer, U(index));
}

void CRecordingQuery::Query(CRemoteWriter* writer, unsigned int row, unsigned int column)
{
    Record(writer, U(row) + "," + U(column));
}
