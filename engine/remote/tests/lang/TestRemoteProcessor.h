// The language processor with the test branch grammar in place of the command
// tables, and objects that record how the language calls them.
#pragma once

#include <string>
#include <vector>

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/RemoteWriter.h"

class CTestRemoteProcessor : public COrsaRemoteProcessor {
public:
    using COrsaRemoteProcessor::COrsaRemoteProcessor;

protected:
    int onParse(CRemoteWriter* writer) override;
};

// Keeps every line written to it.
class CCollectingWriter : public CRemoteWriter {
public:
    void Write(const char* text) override { lines.emplace_back(text ? text : ""); }
    void Write(const std::string& text) override { lines.push_back(text); }

    std::vector<std::string> lines;
};

// Appends one entry per call to the log, "C<number>@<instance>(<arguments>)",
// arguments written as 7u, true, 1.5f and strings as received; optionally fails
// the line from inside the call.
class CRecordingCommand : public CRemoteCommand {
public:
    CRecordingCommand(CRemoteProcessor* processor, int instance, int number, std::vector<std::string>* log,
                      bool result = true);

    void FailLine(bool fail) { m_bFailLine = fail; }

    bool Command() override;
    bool Command(bool value) override;
    bool Command(unsigned int value) override;
    bool Command(float value) override;
    bool Command(std::string* value) override;
    bool Command(unsigned int a, unsigned int b) override;
    bool Command(unsigned int a, unsigned int b, unsigned int c) override;
    bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d) override;
    bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d, unsigned int e,
                 unsigned int f) override;
    bool Command(unsigned int a, unsigned int b, bool value) override;

private:
    bool Record(const std::string& arguments);

    std::vector<std::string>* m_pLog;
    bool m_bResult;
    bool m_bFailLine = false;
};

// Logs "Q<number>@<instance>(<arguments>)" and replies with the same text and ";".
class CRecordingQuery : public CRemoteQuery {
public:
    CRecordingQuery(CRemoteProcessor* processor, int instance, int number, std::vector<std::string>* log);

    void FailLine(bool fail) { m_bFailLine = fail; }

    void Query(CRemoteWriter* writer) override;
    void Query(CRemoteWriter* writer, unsigned int index) override;
    void Query(CRemoteWriter* writer, unsigned int row, unsigned int column) override;

private:
    void Record(CRemoteWriter* writer, const std::string& arguments);

    std::vector<std::string>* m_pLog;
    bool m_bFailLine = false;
};
