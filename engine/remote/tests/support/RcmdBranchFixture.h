// The engine's own grammar over recording objects: the processor without
// parameter managers (the recording objects write nothing), with a recording
// command and query under every number of both instances, or none, and the
// checks that every row of a branch makes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"
#include "engine/remote/tests/support/RcmdBranchRows.h"

class CRcmdBranchFixture : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    explicit CRcmdBranchFixture(bool recording) : m_processor(nullptr, nullptr, nullptr, nullptr, 513, 501)
    {
        nCurrentPort = 0;
        for (int instance = 0; recording && instance < 2; ++instance) {
            for (int number = 0; number < 513; ++number)
                m_commands.push_back(std::make_unique<CRecordingCommand>(&m_processor, instance, number, &m_log));
            for (int number = 0; number < 501; ++number)
                m_queries.push_back(std::make_unique<CRecordingQuery>(&m_processor, instance, number, &m_log));
        }
    }
    ~CRcmdBranchFixture() override { nCurrentPort = 0; }

    // A command's or a query's call as the recording objects note it.
    static std::string C(int number, int instance, const std::string& arguments = "")
    {
        return RcmdCall('C', number, instance, arguments);
    }
    static std::string Q(int number, int instance, const std::string& arguments = "")
    {
        return RcmdCall('Q', number, instance, arguments);
    }

    bool Line(const std::string& line)
    {
        m_writer.lines.clear();
        m_log.clear();
        return m_processor.processLine(line.c_str(), &m_writer);
    }

    // The tandem connections a row is tried with: 1 to 6 where it has one.
    static std::vector<std::string> Connections(const SRcmdRow& row)
    {
        return row.Tcm() ? std::vector<std::string>{"1", "2", "3", "4", "5", "6"} : std::vector<std::string>{"1"};
    }

    // Every row's text with its samples, behind either port prefix, calls the
    // object under its number on that instance; a recording query answers
    // with its call, a command writes nothing.
    void ExpectEveryRowCallsItsObject(const std::vector<SRcmdRow>& rows)
    {
        for (const SRcmdRow& row : rows) {
            SCOPED_TRACE(row.text);
            for (const std::string& tcm : Connections(row)) {
                for (int instance : {0, 1}) {
                    SRcmdSampleLine sample;
                    std::string why;
                    ASSERT_TRUE(RcmdSampleRow(row, instance, &sample, &why, tcm)) << why;
                    const std::string line = "::" + std::to_string(instance + 1) + sample.line + ";";
                    EXPECT_TRUE(Line(line)) << line;
                    EXPECT_EQ(m_log, Lines{sample.call}) << line;
                    EXPECT_EQ(m_writer.lines, row.kind == ERcmdRowKind::QUERY ? Lines{sample.call + ";"} : Lines{})
                        << line;
                }
            }
        }
    }

    // Without an object under its number every row fails its line and writes
    // nothing.
    void ExpectEveryRowFailsWithoutAReply(const std::vector<SRcmdRow>& rows)
    {
        for (const SRcmdRow& row : rows) {
            SCOPED_TRACE(row.text);
            SRcmdSampleLine sample;
            std::string why;
            ASSERT_TRUE(RcmdSampleRow(row, 0, &sample, &why)) << why;
            EXPECT_FALSE(Line(sample.line + ";"));
            EXPECT_TRUE(m_writer.lines.empty());
        }
    }

    COrsaRemoteProcessor m_processor;
    CCollectingWriter m_writer;
    Lines m_log;
    std::vector<std::unique_ptr<CRecordingCommand>> m_commands;
    std::vector<std::unique_ptr<CRecordingQuery>> m_queries;
};
