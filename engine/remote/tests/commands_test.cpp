// Command and query objects bound to parameters and results: registration, the
// unmatched overloads, the writes inside the line's transaction, the exact
// reply forms, and refused arguments failing the line.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Thread.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

const char* const kColours[] = {"RED", "GREEN", nullptr, "BLUE"};
const char* const kAltColours[] = {"ROUGE", "VERT", "JAUNE", "BLEU"};

class RemoteObjects : public ::testing::Test {
protected:
    CErrorLogger logger;
    CParamManager manager0{nullptr, &logger};
    CParamManager manager1{nullptr, &logger};
    CParamManager* managers[2] = {&manager0, &manager1};
    COSSemaphore quit{1};
    CRemoteProcessor processor{managers, nullptr, &logger, &quit, 513, 501};
    CRcmdCaptureWriter writer;

    // The reply of one query call, which must be a single write.
    std::string Ask(const std::function<void()>& query)
    {
        writer.replies.clear();
        query();
        EXPECT_LE(writer.replies.size(), 1u) << "a reply is one write";
        return writer.replies.empty() ? std::string() : writer.replies[0];
    }
};

TEST_F(RemoteObjects, RegisterUnderInstanceAndNumberAndLeaveOnDestruction)
{
    CBoolParameter flag(&manager0, "FLAG", nullptr, false);
    {
        CRemoteBoolCommand command(&processor, 1, 42, &flag);
        CRemoteBoolQuery query(&processor, 1, 42, &flag);
        EXPECT_EQ(processor.GetCommand(1, 42), &command);
        EXPECT_EQ(processor.GetQuery(1, 42), &query);
        // Commands and queries are separate number spaces, and instances are separate tables.
        EXPECT_EQ(processor.GetCommand(0, 42), nullptr);
        EXPECT_EQ(processor.GetQuery(0, 42), nullptr);
        EXPECT_EQ(command.getInstance(), 1);
        EXPECT_EQ(command.getNumber(), 42);
    }
    EXPECT_EQ(processor.GetCommand(1, 42), nullptr);
    EXPECT_EQ(processor.GetQuery(1, 42), nullptr);
}

TEST_F(RemoteObjects, UnmatchedOverloadsPrintTheirLineFailItAndOpenNoTransaction)
{
    CBoolParameter flag(&manager0, "FLAG", nullptr, false);
    CRemoteBoolCommand command(&processor, 0, 1, &flag);
    CRemoteCommand& base = command;
    struct Case {
        const char* printed;
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"Unmatched command \n", [&] { return base.Command(); }},
        {"Unmatched command uint32 value\n", [&] { return base.Command(7u); }},
        {"Unmatched command float value\n", [&] { return base.Command(1.5f); }},
        {"Unmatched command std::string value\n", [&] { return base.Command(new std::string("\"x\"")); }},
        {"Unmatched command uint32 uint32 value\n", [&] { return base.Command(1u, 2u); }},
        {"Unmatched command uint32 uint32 uint32 value\n", [&] { return base.Command(1u, 2u, 3u); }},
        {"Unmatched command uint32 uint32 uint32 uint32 value\n", [&] { return base.Command(1u, 2u, 3u, 4u); }},
        {"Unmatched command uint32 uint32 uint32 uint32 uint32 value\n",
         [&] { return base.Command(1u, 2u, 3u, 4u, 5u, 6u); }},
        {"Unmatched command uint32 uint32 bool value\n", [&] { return base.Command(1u, 2u, true); }},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const bool result = c.call();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_FALSE(result) << c.printed;
        EXPECT_FALSE(manager0.InTransaction(0)) << c.printed;
        EXPECT_TRUE(processor.LineFailed()) << c.printed;
        EXPECT_FALSE(processor.ProcessEnd(true)) << c.printed;
    }
    // The base query overloads write nothing.
    CRemoteQuery query(&processor, 0, 3);
    query.Query(&writer);
    query.Query(&writer, 1);
    query.Query(&writer, 1, 2);
    EXPECT_TRUE(writer.replies.empty());
    EXPECT_TRUE(processor.ProcessEnd(true));
}

TEST_F(RemoteObjects, WritesJoinTheLineAndApplyOnlyWhenItPasses)
{
    CUint8Parameter level(&manager0, "LEVEL", nullptr, 1, 255, 0);
    CUint32Parameter count(&manager1, "COUNT", nullptr, 5, 100, 0);
    CRemoteUint8Command setLevel(&processor, 0, 10, &level);
    CRemoteUint32Command setCount(&processor, 1, 10, &count);

    // The low 8 bits: 300 is 44. Two writes of one instance share one transaction.
    EXPECT_TRUE(setLevel.Command(7u));
    EXPECT_TRUE(setLevel.Command(300u));
    EXPECT_TRUE(manager0.InTransaction(0));
    EXPECT_EQ(level.Read(0), 1) << "nothing applied before the line ends";
    EXPECT_TRUE(processor.ProcessEnd(true));
    EXPECT_EQ(level.Read(0), 44);
    EXPECT_FALSE(manager0.InTransaction(0));

    // A line that is not accepted rolls back both instances.
    EXPECT_TRUE(setLevel.Command(9u));
    EXPECT_TRUE(setCount.Command(50u));
    EXPECT_FALSE(processor.ProcessEnd(false));
    EXPECT_EQ(level.Read(0), 44);
    EXPECT_EQ(count.Read(0), 5u);

    // Range is left to the vote: the command itself accepts 101.
    EXPECT_TRUE(setCount.Command(101u));
    EXPECT_FALSE(processor.ProcessEnd(true));
    EXPECT_EQ(count.Read(0), 5u);
    EXPECT_EQ(logger.GetErrorCount(), 1u);
}

TEST_F(RemoteObjects, TypedCommandsWriteTheirKind)
{
    CBoolParameter flag(&manager0, "FLAG", nullptr, false);
    CEnumConverter converter(kColours, 4);
    CEnumParameter colour(&manager0, 4, "COLOUR", nullptr, &converter, 0);
    CUint16Parameter word(&manager0, "WORD", nullptr, 0, 65535, 0);
    CFloatParameter gain(&manager0, "GAIN", nullptr, 0.0f, 100.0f, -100.0f);
    CUint32Parameter amount(&manager0, "AMOUNT", nullptr, 10, 60, 1);
    CEnumParameter unit(&manager0, 3, "UNIT", nullptr, nullptr, 0);
    CStringParameter label(&manager0, "LABEL", nullptr, "");
    CUint8ArrayParameter bytes(&manager0, "BYTES", nullptr, 4);
    CUint8MultiArrayParameter grid(&manager0, "GRID", nullptr, 2, 3);
    CBoolMultiArrayParameter marks(&manager0, "MARKS", nullptr, 2, 2);

    CRemoteBoolCommand c1(&processor, 0, 1, &flag);
    CRemoteEnumCommand c2(&processor, 0, 2, &colour);
    CRemoteUint16Command c3(&processor, 0, 3, &word);
    CRemoteFloatCommand c4(&processor, 0, 4, &gain);
    CRemoteTimeCommand c5(&processor, 0, 5, &amount, &unit);
    CRemoteStringCommand c6(&processor, 0, 6, &label);
    CRemoteUint8ArrayCommand c7(&processor, 0, 7, &bytes);
    CRemoteUint8MultiArrayCommand c8(&processor, 0, 8, &grid);
    CRemoteBoolMultiArrayCommand c9(&processor, 0, 9, &marks);

    EXPECT_TRUE(c1.Command(true));
    EXPECT_TRUE(c2.Command(3u));
    EXPECT_TRUE(c3.Command(0x12345u));
    EXPECT_TRUE(c4.Command(-2.5f));
    EXPECT_TRUE(c5.Command(30u, 2u));
    EXPECT_TRUE(c6.Command(new std::string("\"Hello\"")));
    EXPECT_TRUE(c7.Command(3u, 0x1FFu));
    EXPECT_TRUE(c8.Command(1u, 2u, 77u));
    EXPECT_TRUE(c9.Command(1u, 0u, true));
    ASSERT_TRUE(processor.ProcessEnd(true));

    EXPECT_TRUE(flag.Read(0));
    EXPECT_EQ(colour.Read(0), 3);
    EXPECT_EQ(word.Read(0), 0x2345);
    EXPECT_EQ(gain.Read(0), -2.5f);
    EXPECT_EQ(amount.Read(0), 30u);
    EXPECT_EQ(unit.Read(0), 2);
    EXPECT_STREQ(label.Read(0), "Hello");
    EXPECT_EQ(bytes.Read(3, 0), 0xFF);
    EXPECT_EQ(grid.Read(1, 2, 0), 77);
    EXPECT_TRUE(marks.Read(1, 0, 0));

    // An enumeration value past the int range is refused by the vote, not wrapped into the table.
    EXPECT_TRUE(c2.Command(0xFFFFFFFFu));
    EXPECT_FALSE(processor.ProcessEnd(true));
    EXPECT_EQ(colour.Read(0), 3);
}

// Arguments the object refuses fail the whole line: nothing of it is applied.
TEST_F(RemoteObjects, RefusedArgumentsFailTheLineAndWriteNothing)
{
    CUint8Parameter level(&manager0, "LEVEL", nullptr, 1, 255, 0);
    CUint8ArrayParameter bytes(&manager0, "BYTES", nullptr, 4);
    CUint8MultiArrayParameter grid(&manager0, "GRID", nullptr, 2, 3);
    CBoolMultiArrayParameter marks(&manager0, "MARKS", nullptr, 2, 2);
    CStringParameter label(&manager0, "LABEL", nullptr, "old");
    CFloatParameter gain(&manager0, "GAIN", nullptr, 1.0f, 100.0f, -100.0f);
    CRemoteUint8Command setLevel(&processor, 0, 1, &level);
    CRemoteUint8ArrayCommand setByte(&processor, 0, 2, &bytes);
    CRemoteUint8MultiArrayCommand setCell(&processor, 0, 3, &grid);
    CRemoteBoolMultiArrayCommand setMark(&processor, 0, 4, &marks);
    CRemoteStringCommand setLabel(&processor, 0, 5, &label);
    CRemoteUint8ArrayStringCommand setText(&processor, 0, 6, &bytes);
    CRemoteFloatCommand setGain(&processor, 0, 7, &gain);

    struct Case {
        const char* what;
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"index at the length", [&] { return setByte.Command(4u, 1u); }},
        {"row at the row count", [&] { return setCell.Command(2u, 0u, 1u); }},
        {"column at the column count", [&] { return setCell.Command(0u, 3u, 1u); }},
        {"bool grid column", [&] { return setMark.Command(0u, 2u, true); }},
        {"huge index", [&] { return setByte.Command(0xFFFFFFFFu, 1u); }},
        {"one quote", [&] { return setLabel.Command(new std::string("\"")); }},
        {"no quotes", [&] { return setLabel.Command(new std::string("")); }},
        {"array text with one quote", [&] { return setText.Command(new std::string("\"")); }},
        {"not-a-number", [&] { return setGain.Command(std::numeric_limits<float>::quiet_NaN()); }},
        {"infinity", [&] { return setGain.Command(std::numeric_limits<float>::infinity()); }},
    };
    for (const Case& c : cases) {
        // An earlier good write of the same line is rolled back with it.
        EXPECT_TRUE(setLevel.Command(9u)) << c.what;
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_TRUE(processor.LineFailed()) << c.what;
        EXPECT_FALSE(processor.ProcessEnd(true)) << c.what;
        EXPECT_EQ(level.Read(0), 1) << c.what;
        EXPECT_STREQ(label.Read(0), "old") << c.what;
        EXPECT_EQ(gain.Read(0), 1.0f) << c.what;
        EXPECT_FALSE(processor.LineFailed()) << "the mark ends with the line";
    }
    // The empty quoted text is a text.
    EXPECT_TRUE(setLabel.Command(new std::string("\"\"")));
    EXPECT_TRUE(processor.ProcessEnd(true));
    EXPECT_STREQ(label.Read(0), "");
}

TEST_F(RemoteObjects, ByteArrayTextIsPaddedCutAndReadBackBelow128)
{
    CUint8ArrayParameter text(&manager0, "TEXT", nullptr, 16);
    CRemoteUint8ArrayStringCommand set(&processor, 0, 1, &text);
    CRemoteUint8ArrayStringQuery get(&processor, 0, 1, &text);

    manager0.StartWrite(0);
    for (uint32_t i = 0; i < 16; ++i)
        text.Write(i, 'z', 0);
    manager0.Execute(0);
    EXPECT_TRUE(set.Command(new std::string("\"AB\"")));
    ASSERT_TRUE(processor.ProcessEnd(true));
    EXPECT_EQ(text.Read(0, 0), 'A');
    EXPECT_EQ(text.Read(1, 0), 'B');
    for (uint32_t i = 2; i < 16; ++i)
        EXPECT_EQ(text.Read(i, 0), 0) << i;
    EXPECT_EQ(Ask([&] { get.Query(&writer); }), "\"AB" + std::string(14, '\0') + "\";");

    // Longer than the array: cut at 16.
    EXPECT_TRUE(set.Command(new std::string("\"0123456789abcdefXYZ\"")));
    ASSERT_TRUE(processor.ProcessEnd(true));
    EXPECT_EQ(Ask([&] { get.Query(&writer); }), "\"0123456789abcdef\";");

    // Elements of 128 and above are left out; 127 stays.
    manager0.StartWrite(0);
    text.Write(0, 0x89, 0);
    text.Write(1, 0x7F, 0);
    manager0.Execute(0);
    EXPECT_EQ(Ask([&] { get.Query(&writer); }), "\"\x7f"
                                                "23456789abcdef\";");
}

TEST_F(RemoteObjects, DateTimeNormalisesAndRefusesWhatCannotBeStored)
{
    CUint32Parameter start(&manager0, "START", nullptr, 0, 0xFFFFFFFFu, 0);
    CRemoteDateTimeCommand set(&processor, 0, 1, &start);

    std::tm expected = {};
    expected.tm_year = 2025 - 1900;
    expected.tm_mon = 0;
    expected.tm_mday = 5;
    expected.tm_hour = 6;
    expected.tm_min = 7;
    expected.tm_sec = 8;
    expected.tm_isdst = 0;
    const std::time_t january = std::mktime(&expected);

    // Month 13 of 2024 is January 2025.
    EXPECT_TRUE(set.Command(2024u, 13u, 5u, 6u, 7u, 8u));
    ASSERT_TRUE(processor.ProcessEnd(true));
    EXPECT_EQ(start.Read(0), static_cast<uint32_t>(january));

    // Before 1970 or beyond 32 bits there is nothing to store: no write, no transaction.
    EXPECT_FALSE(set.Command(1969u, 6u, 1u, 0u, 0u, 0u));
    EXPECT_FALSE(set.Command(2200u, 1u, 1u, 0u, 0u, 0u));
    EXPECT_FALSE(set.Command(0xFFFFFFFFu, 1u, 1u, 0u, 0u, 0u));
    EXPECT_FALSE(manager0.InTransaction(0));
    EXPECT_TRUE(processor.ProcessEnd(true));
    EXPECT_EQ(start.Read(0), static_cast<uint32_t>(january));
}

TEST_F(RemoteObjects, ParameterQueriesAnswerTheCommittedValueInTheirForm)
{
    CBoolParameter flag(&manager0, "FLAG", nullptr, true);
    CBoolParameter condition(&manager0, "COND", nullptr, false);
    CEnumConverter converter(kColours, 4);
    CEnumConverter alternative(kAltColours, 4);
    CEnumParameter colour(&manager0, 4, "COLOUR", nullptr, &converter, 1);
    CEnumParameter unnamed(&manager0, 4, "UNNAMED", nullptr, &converter, 2);
    CUint32Parameter number(&manager0, "NUMBER", nullptr, 0xBEEF, 0xFFFFFFFFu, 0);
    CUint32Parameter bits(&manager0, "BITS", nullptr, 0x80000001u, 0xFFFFFFFFu, 0);
    CUint32Parameter noBits(&manager0, "NOBITS", nullptr, 0, 0xFFFFFFFFu, 0);
    CUint16Parameter word(&manager0, "WORD", nullptr, 4660, 65535, 0);
    CUint8Parameter byte(&manager0, "BYTE", nullptr, 200, 255, 0);
    CFloatParameter small(&manager0, "SMALL", nullptr, 0.1f, 1e9f, -1e9f);
    CFloatParameter large(&manager0, "LARGE", nullptr, 1234567.0f, 1e9f, -1e9f);
    CFloatParameter whole(&manager0, "WHOLE", nullptr, 5.0f, 1e9f, -1e9f);
    CFloatParameter tiny(&manager0, "TINY", nullptr, 0.00001234f, 1e9f, -1e9f);
    CUint32Parameter zero(&manager0, "ZERO", nullptr, 0, 0xFFFFFFFFu, 0);
    CUint32Parameter dhms(&manager0, "DHMS", nullptr, 90061, 0xFFFFFFFFu, 0);
    CUint32Parameter longRun(&manager0, "LONG", nullptr, 12 * 86400 + 3600, 0xFFFFFFFFu, 0);
    CStringParameter label(&manager0, "LABEL", nullptr, "a b");

    struct Case {
        const char* what;
        CRemoteQuery* query;
        const char* reply;
    };
    CRemoteVersionQuery q1(&processor, 0, 1);
    CRemoteSerialNumberQuery q2(&processor, 0, 2);
    CRemoteBoolQuery q3(&processor, 0, 3, &flag);
    CRemoteEnumQuery q4(&processor, 0, 4, &colour);
    CRemoteEnumQuery q5(&processor, 0, 5, &unnamed);
    CRemoteAltEnumQuery q6(&processor, 0, 6, &colour, &alternative, nullptr);
    CRemoteAltEnumQuery q7(&processor, 0, 7, &colour, &alternative, &condition);
    CRemoteUint32Query q8(&processor, 0, 8, &number, false);
    CRemoteUint32Query q9(&processor, 0, 9, &number, true);
    CRemoteUint16Query q10(&processor, 0, 10, &word, true);
    CRemoteUint8Query q11(&processor, 0, 11, &byte, false);
    CRemoteUint8Query q12(&processor, 0, 12, &byte, true);
    CRemoteUint32BitfieldQuery q13(&processor, 0, 13, &bits, false);
    CRemoteUint32BitfieldQuery q14(&processor, 0, 14, &bits, true);
    CRemoteUint32BitfieldQuery q15(&processor, 0, 15, &noBits, false);
    CRemoteFloatQuery q16(&processor, 0, 16, &small);
    CRemoteFloatQuery q17(&processor, 0, 17, &large);
    CRemoteFloatQuery q18(&processor, 0, 18, &whole);
    CRemoteFloatQuery q19(&processor, 0, 19, &tiny);
    CRemoteTimeQuery q20(&processor, 0, 20, &zero);
    CRemoteTimeQuery q21(&processor, 0, 21, &dhms);
    CRemoteTimeQuery q22(&processor, 0, 22, &longRun);
    CRemoteStringQuery q23(&processor, 0, 23, &label);
    const Case cases[] = {
        {"version", &q1, "X86 Debug;"},
        {"serial", &q2, "Simulation;"},
        {"bool", &q3, "TRUE;"},
        {"enum name", &q4, "GREEN;"},
        {"enum without name", &q5, "2;"},
        {"alternative, no condition", &q6, "VERT;"},
        {"alternative, condition false", &q7, "GREEN;"},
        {"decimal", &q8, "48879;"},
        {"hexadecimal", &q9, "beef;"},
        {"16-bit hexadecimal", &q10, "1234;"},
        {"byte as a number", &q11, "200;"},
        {"byte hexadecimal", &q12, "c8;"},
        {"bits 0 and 31", &q13, "0,31;"},
        {"bits in hexadecimal", &q14, "0,1f;"},
        {"no bits", &q15, ";"},
        {"float fixed", &q16, "0.1;"},
        {"float exponent", &q17, "1.23457e+06;"},
        {"float whole", &q18, "5;"},
        {"float small exponent", &q19, "1.234e-05;"},
        {"time zero", &q20, " 0/0:0:0;"},
        {"time one of each", &q21, " 1/1:1:1;"},
        {"time two-digit days", &q22, "12/1:0:0;"},
        {"string", &q23, "\"a b\";"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask([&] { c.query->Query(&writer); }), c.reply) << c.what;

    // The condition turned true switches to the alternative names.
    manager0.StartWrite(0);
    condition.Write(true, 0);
    // A pending value is not answered: queries read what is in force.
    flag.Write(false, 0);
    EXPECT_EQ(Ask([&] { q3.Query(&writer); }), "TRUE;");
    manager0.Execute(0);
    EXPECT_EQ(Ask([&] { q7.Query(&writer); }), "VERT;");
    EXPECT_EQ(Ask([&] { q3.Query(&writer); }), "FALSE;");
}

TEST_F(RemoteObjects, TriggerModeQueryForms)
{
    CEnumParameter mode(&manager0, 3, "TRIG:MODE", nullptr, nullptr, 0);
    CUint32Parameter runTime(&manager0, nullptr, nullptr, 0, 0xFFFFFFFFu, 0);
    CUint32Parameter startTime(&manager0, "TRIG:START:TIME", nullptr, 0, 0xFFFFFFFFu, 0);
    CRemoteTrigModeQuery query(&processor, 0, 16, &mode, &runTime, &startTime);

    EXPECT_EQ(Ask([&] { query.Query(&writer); }), "CONT;");

    manager0.StartWrite(0);
    mode.Write(1, 0);
    manager0.Execute(0);
    EXPECT_EQ(Ask([&] { query.Query(&writer); }), "TIMED,0/0:0:0;");

    std::tm when = {};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 5;
    when.tm_min = 6;
    when.tm_sec = 7;
    when.tm_isdst = -1;
    const std::time_t start = std::mktime(&when);
    std::tm local = {};
    ASSERT_NE(localtime_r(&start, &local), nullptr);
    char date[64];
    std::snprintf(date, sizeof date, "%d/%d/%d/%d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    manager0.StartWrite(0);
    mode.Write(2, 0);
    runTime.Write(3600, 0);
    startTime.Write(static_cast<uint32_t>(start), 0);
    manager0.Execute(0);
    EXPECT_EQ(Ask([&] { query.Query(&writer); }), std::string("AUTO,") + date + ",TIMED,0/1:0:0;");
}

TEST_F(RemoteObjects, ArrayQueriesAnswerInsideTheShapeAndFailOutside)
{
    const uint8_t initial[] = {1, 0xAB, 3};
    CUint8ArrayParameter bytes(&manager0, "BYTES", nullptr, 3, initial);
    CUint8MultiArrayParameter grid(&manager0, "GRID", nullptr, 2, 3);
    CBoolMultiArrayParameter marks(&manager0, "MARKS", nullptr, 2, 2, true);
    CRemoteUint8ArrayQuery byteQuery(&processor, 0, 1, &bytes, true);
    CRemoteUint8MultiArrayQuery cellQuery(&processor, 0, 2, &grid, false);
    CRemoteBoolMultiArrayQuery markQuery(&processor, 0, 3, &marks);

    EXPECT_EQ(Ask([&] { byteQuery.Query(&writer, 1); }), "ab;");
    EXPECT_EQ(Ask([&] { cellQuery.Query(&writer, 1, 2); }), "0;");
    EXPECT_EQ(Ask([&] { markQuery.Query(&writer, 1, 1); }), "TRUE;");
    EXPECT_TRUE(processor.ProcessEnd(true));

    const std::function<void()> outside[] = {
        [&] { byteQuery.Query(&writer, 3); },
        [&] { cellQuery.Query(&writer, 2, 0); },
        [&] { cellQuery.Query(&writer, 0, 3); },
        [&] { markQuery.Query(&writer, 0, 2); },
    };
    for (const auto& query : outside) {
        EXPECT_EQ(Ask(query), "");
        EXPECT_FALSE(processor.ProcessEnd(true));
    }
}

TEST_F(RemoteObjects, ResultArrayQueriesAnswerAStarUntilValidAndUnsuppressed)
{
    CResultManager results;
    CUint8ArrayResult first(&results, "A:FIRST", 4, false);
    CUint8ArrayResult second(&results, "A:SECOND", 4, false);
    CUint8ArrayResult* both[] = {&first, &second};
    CUint8Parameter selector(&manager0, "SELECT", nullptr, 2, 2, 1);
    CRemoteResultUint8ArrayQuery query(&processor, 0, 1, &first, true);
    CRemoteResultUint8ArrayVectorQuery vector(&processor, 0, 2, both, &selector, false);

    EXPECT_EQ(Ask([&] { query.Query(&writer, 0); }), "*;");
    first.Write(2, 0x3C, 0);
    second.Write(2, 99, 0);
    EXPECT_EQ(Ask([&] { query.Query(&writer, 2); }), "3c;");
    EXPECT_EQ(Ask([&] { vector.Query(&writer, 2); }), "99;") << "selector 2 is the second result";
    first.WriteSuppressed(true, 0);
    EXPECT_EQ(Ask([&] { query.Query(&writer, 2); }), "*;");
    EXPECT_TRUE(processor.ProcessEnd(true));

    EXPECT_EQ(Ask([&] { query.Query(&writer, 4); }), "");
    EXPECT_FALSE(processor.ProcessEnd(true));

    // A selector of 0 points before the array.
    manager0.StartWrite(0);
    selector.Write(0, 0);
    manager0.Execute(0);
    EXPECT_EQ(Ask([&] { vector.Query(&writer, 2); }), "");
    EXPECT_FALSE(processor.ProcessEnd(true));
}

}  // namespace
