// The remote objects of the four path blocks over the engine's processor.
// The objects come from the blocks' own tables and the lines from the
// grammar's rows: every path row, in its SDH and SONET spellings and on both
// instances' port prefixes, answers or changes its object, registered at its
// number on each instance; then the edge cases of the label, overhead,
// pointer generator and trace lines, and the lines that fail.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

using Replies = std::vector<std::string>;

// One object of a block's table: its array's name, number and class.
struct SObject {
    std::string array;
    int number;
    const std::type_info* type;

    bool Query() const { return array.rfind("ppRemoteQ", 0) == 0; }
    // The array's name after "ppRemoteQ" or "ppRemoteC".
    std::string Stem() const { return array.substr(9); }
};

// Each table undefines REMOTE at its end.
#define OBJECT(Array, Class, Number, Bound) {#Array, Number, &typeid(Class)},
#define REMOTE OBJECT
const std::vector<SObject> kHPathRx = {
#include "engine/blocks/path/HPathRxRemote.def"
};
#define REMOTE OBJECT
const std::vector<SObject> kHPathTx = {
#include "engine/blocks/path/HPathTxRemote.def"
};
#define REMOTE OBJECT
const std::vector<SObject> kLPathRx = {
#include "engine/blocks/path/LPathRxRemote.def"
};
#define REMOTE OBJECT
const std::vector<SObject> kLPathTx = {
#include "engine/blocks/path/LPathTxRemote.def"
};
#undef OBJECT

enum EKind { QUERY, COMMAND, CHECKED };
enum EOwner { SERVICE, BLOCK, NONE };
struct SGrammarRow {
    std::string text;
    EKind kind;
    int number;
    std::string call;
    EOwner owner;
};
#define REMOTE_ROW(Text, Kind, Number, Value, Call, Owner) {Text, Kind, Number, Call, Owner},
#define REMOTE_ALIAS(Prefix, Other)
const std::vector<SGrammarRow> kGrammar = {
#include "engine/remote/grammar/Receiver.def"
#include "engine/remote/grammar/Transmitter.def"
};
#undef REMOTE_ROW
#undef REMOTE_ALIAS

std::vector<SObject> AllObjects()
{
    std::vector<SObject> all;
    for (const auto* table : {&kHPathRx, &kHPathTx, &kLPathRx, &kLPathTx})
        all.insert(all.end(), table->begin(), table->end());
    return all;
}

// The path object a grammar row reaches, or null.
const SObject* ObjectOf(const SGrammarRow& row)
{
    static const std::vector<SObject> all = AllObjects();
    for (const SObject& o : all)
        if (o.number == row.number && o.Query() == (row.kind == QUERY))
            return &o;
    return nullptr;
}

std::string Padded(const std::string& text, size_t length, char fill)
{
    return "\"" + text + std::string(length - text.size(), fill) + "\";";
}

// Per object stem: the values of its command rows, the byte number of its
// indexed query, what a fresh instance answers and what the query answers
// after the command. The structure is an STM-1 with an AU-4 and VC-12s.
struct SSample {
    const char* values;
    const char* index;
    std::string fresh;
    std::string after;
};

std::map<std::string, SSample> Samples()
{
    const std::string nul56(56, '\0'), nul9(9, '\0');
    std::map<std::string, SSample> s = {
        {"SensSdhHpTrace64", {"\"NODE A\"", "", Padded("QUOR HP", 62, ' '), "\"NODE A" + nul56 + "\";"}},
        {"SensSdhHpTrace16", {"\"NODE B\"", "", Padded("QUOR HP", 15, ' '), "\"NODE B" + nul9 + "\";"}},
        {"SensSdhHpLabel", {"19", "", "2;", "19;"}},
        {"SensSdhHpTraceLen", {"64BYTES", "", "16BYTES;", "64BYTES;"}},
        {"SensSdhHpTim", {"TRUE", "", "FALSE;", "TRUE;"}},
        {"SensSdhHpPlm", {"FALSE", "", "TRUE;", "FALSE;"}},
        {"SensSdhHpPoh", {"", "2", "*;", "*;"}},
        {"SensSdhStsChan", {"3", "", "1;", "3;"}},
        {"SensTug3ChanHp", {"3", "", "1;", "3;"}},
        {"SensWexaLabel", {"7", "", "0;", "7;"}},
        {"SensWexaMode", {"STANDARD", "", "STANDARD;", "STANDARD;"}},
        {"SensWexaOosTimer", {"FALSE", "", "FALSE;", "FALSE;"}},
        {"SensSdhLpTrace64", {"\"NODE A\"", "", Padded("QUOR LP", 62, ' '), "\"NODE A" + nul56 + "\";"}},
        {"SensSdhLpTrace16", {"\"NODE B\"", "", Padded("QUOR LP", 15, ' '), "\"NODE B" + nul9 + "\";"}},
        {"SensSdhLpLabel", {"5", "", "2;", "5;"}},
        {"SensSdhLpTraceLen", {"64BYTES", "", "16BYTES;", "64BYTES;"}},
        {"SensSdhLpTim", {"TRUE", "", "FALSE;", "TRUE;"}},
        {"SensSdhLpPlm", {"FALSE", "", "TRUE;", "FALSE;"}},
        {"SensSdhLpPoh", {"", "3", "*;", "*;"}},
        {"SensSdhLpPohVc3", {"", "8", "*;", "*;"}},
        {"SensTug3ChanLp", {"2", "", "1;", "2;"}},
        {"SensTug2Chan", {"5", "", "1;", "5;"}},
        {"SensTu12Chan", {"3", "", "1;", "3;"}},
        {"SensTu11Chan", {"4", "", "1;", "4;"}},
        {"SourSdhHpTrace64", {"\"NODE A\"", "", Padded("QUOR HP", 62, ' '), "\"NODE A" + nul56 + "\";"}},
        {"SourSdhHpTrace16", {"\"NODE B\"", "", Padded("QUOR HP", 15, ' '), "\"NODE B" + nul9 + "\";"}},
        {"SourSdhHpTraceLen", {"64BYTES", "", "16BYTES;", "64BYTES;"}},
        {"SourSdhHpPoh", {"8,18", "8", "0;", "18;"}},
        {"SourSdhStsChan", {"3", "", "1;", "3;"}},
        {"SourTug3ChanHp", {"2", "", "1;", "2;"}},
        {"SourSdhAuSSBits", {"0", "", "2;", "0;"}},
        {"SourSdhAuPtrValue", {"522", "", "0;", "522;"}},
        {"SourSdhLpTrace64", {"\"NODE A\"", "", Padded("QUOR LP", 62, ' '), "\"NODE A" + nul56 + "\";"}},
        {"SourSdhLpTrace16", {"\"NODE B\"", "", Padded("QUOR LP", 15, ' '), "\"NODE B" + nul9 + "\";"}},
        {"SourSdhLpTraceLen", {"64BYTES", "", "16BYTES;", "64BYTES;"}},
        {"SourSdhLpPoh", {"3,18", "3", "0;", "18;"}},
        {"SourSdhLpPohVc3", {"8,18", "8", "0;", "18;"}},
        {"SourTug3ChanLp", {"2", "", "1;", "2;"}},
        {"SourTug2Chan", {"5", "", "1;", "5;"}},
        {"SourTu12Chan", {"3", "", "1;", "3;"}},
        {"SourTu11Chan", {"4", "", "1;", "4;"}},
        {"SourSdhTuPtrValue", {"100", "", "0;", "100;"}},
    };
    // The pointer generators' settings and sequence timings, alike for the
    // AU and the TU; each timing's sample lies within its limits.
    const std::map<std::string, SSample> pointer = {
        {"Movement", {"DEC", "", "INC;", "DEC;"}},
        {"Type", {"SING", "", "CONT;", "SING;"}},
        {"Interval", {"2000", "", "100;", "2000;"}},
        {"Gen", {"TRUE", "", "FALSE;", "TRUE;"}},
        {"Ndf", {"TRUE", "", "FALSE;", "TRUE;"}},
        {"SeqType", {"PER:CNL", "", "BAS;", "PER:CNL;"}},
        {"AltT1", {"100000", "", "80000;", "100000;"}},
        {"RegT2", {"7000", "", "6000;", "7000;"}},
        {"RegAddT3", {"20", "", "16;", "20;"}},
        {"RegT4", {"300000", "", "240000;", "300000;"}},
        {"DblAltT2", {"8", "", "4;", "8;"}},
        {"BrstN", {"5", "", "3;", "5;"}},
        {"BrstT2", {"32", "", "16;", "32;"}},
        {"BrstT4", {"250000", "", "240000;", "250000;"}},
        {"TrsBrstN", {"7", "", "6;", "7;"}},
        {"TrnsBrstT2", {"5000", "", "4000;", "5000;"}},
        {"TrnsBrstT3", {"3000", "", "2000;", "3000;"}},
        {"TrnsBrstT4", {"260000", "", "240000;", "260000;"}},
        {"87_3T2", {"300", "", "272;", "300;"}},
        {"87_3AddT3", {"12", "", "4;", "12;"}},
        {"PerT2", {"400", "", "272;", "400;"}},
        {"PerAddT3", {"9", "", "4;", "9;"}},
        {"PerT4", {"300000", "", "272000;", "300000;"}},
    };
    for (const auto& p : pointer) {
        s.emplace("SourSdhAuPtr" + p.first, p.second);
        s.emplace("SourSdhTuPtr" + p.first, p.second);
    }
    return s;
}

// The row's text with the sample's values or byte number in place of its
// value forms.
std::string Sampled(const SGrammarRow& row, const SSample& sample)
{
    const size_t forms = row.text.find(" <");
    if (forms == std::string::npos)
        return row.text;
    const std::string path = row.text.substr(0, forms);
    if (row.kind == QUERY)
        return path + " " + sample.index + "?";
    return path + " " + sample.values;
}

// The grammar rows of the path objects: commands, then the queries that
// show the same object's stem.
std::vector<const SGrammarRow*> PathRows(EKind kind)
{
    std::vector<const SGrammarRow*> rows;
    for (const SGrammarRow& row : kGrammar)
        if (row.kind == kind && ObjectOf(row) != nullptr)
            rows.push_back(&row);
    return rows;
}

const char* const kPrefixes[] = {"::1", "::2"};

class PathRemote : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        // Instance 0 last: a port prefix holds for the lines after it.
        for (const char* prefix : {"::2", "::1"})
            ASSERT_EQ(Line(std::string(prefix) +
                           ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                           ":RX:SDH:VC:TYPE VC12;:TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"
                           ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC12;"),
                      Replies{});
    }

    // The line's replies, "FAIL" appended when it failed.
    Replies Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        Replies replies = writer.replies;
        if (!ok)
            replies.push_back("FAIL");
        return replies;
    }

    // The same for a line that fails, the processor's prints of it kept out
    // of the test's output.
    Replies FailingLine(const std::string& line)
    {
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        const Replies replies = Line(line);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        return replies;
    }

    void ExpectCommandRowsChangeTheirQueries(const std::vector<SObject>& table, size_t least);

    lpathtxtest::CLPathTxEngine engine{2};
    const std::map<std::string, SSample> samples = Samples();
};

TEST_F(PathRemote, EveryObjectHasItsNumberOnEachInstance)
{
    const struct {
        const char* block;
        const std::vector<SObject>* table;
        size_t queries, commands;
    } blocks[] = {
        {"high-order receiver", &kHPathRx, 12, 11},
        {"high-order transmitter", &kHPathTx, 31, 31},
        {"low-order receiver", &kLPathRx, 12, 10},
        {"low-order transmitter", &kLPathTx, 33, 33},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.block);
        for (int instance = 0; instance < 2; ++instance) {
            size_t queries = 0, commands = 0;
            for (const SObject& o : *b.table) {
                SCOPED_TRACE(o.array);
                if (o.Query()) {
                    const CRemoteQuery* q = pRemoteProcessor->GetQuery(instance, o.number);
                    ASSERT_NE(q, nullptr);
                    EXPECT_EQ(typeid(*q), *o.type);
                    EXPECT_EQ(q->getInstance(), instance);
                    EXPECT_EQ(q->getNumber(), o.number);
                    ++queries;
                } else {
                    const CRemoteCommand* c = pRemoteProcessor->GetCommand(instance, o.number);
                    ASSERT_NE(c, nullptr);
                    EXPECT_EQ(typeid(*c), *o.type);
                    EXPECT_EQ(c->getInstance(), instance);
                    ++commands;
                }
            }
            EXPECT_EQ(queries, b.queries);
            EXPECT_EQ(commands, b.commands);
        }
    }
}

// Every path row is a block row, every object is reached by a row, and with
// the path blocks' remote objects gone their numbers hold nothing: no other
// block's object sits there.
TEST_F(PathRemote, TheRowsReachThePathObjectsAndNoneOther)
{
    std::set<std::string> reached;
    for (const SGrammarRow& row : kGrammar) {
        const SObject* o = ObjectOf(row);
        if (o == nullptr)
            continue;
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.owner, BLOCK);
        reached.insert(o->array);
    }
    for (const SObject& o : AllObjects())
        EXPECT_EQ(reached.count(o.array), 1u) << o.array;
    EXPECT_EQ(reached.size(), AllObjects().size());

    LPathTxRemoteDtor();
    LPathRxRemoteDtor();
    HPathTxRemoteDtor();
    HPathRxRemoteDtor();
    for (const SObject& o : AllObjects()) {
        SCOPED_TRACE(o.array);
        for (int instance = 0; instance < 2; ++instance) {
            if (o.Query())
                EXPECT_EQ(pRemoteProcessor->GetQuery(instance, o.number), nullptr);
            else
                EXPECT_EQ(pRemoteProcessor->GetCommand(instance, o.number), nullptr);
        }
    }
    EXPECT_EQ(FailingLine(":TX:SDH:HP:TRACE16?;"), Replies{"FAIL"});
    HPathRxRemoteCtor(2);
    HPathTxRemoteCtor(2);
    LPathRxRemoteCtor(2);
    LPathTxRemoteCtor(2);
}

TEST_F(PathRemote, FreshInstancesAnswerEveryQueryRow)
{
    for (const SGrammarRow* row : PathRows(QUERY)) {
        const auto sample = samples.find(ObjectOf(*row)->Stem());
        ASSERT_NE(sample, samples.end()) << ObjectOf(*row)->array;
        for (const char* prefix : kPrefixes) {
            const std::string line = prefix + Sampled(*row, sample->second) + ";";
            SCOPED_TRACE(line);
            EXPECT_EQ(Line(line), Replies{sample->second.fresh});
        }
    }
}

// Each command row of a block's objects with its sample, then every query
// row of the same object on the same instance; the first write leaves the
// other instance as it was. One test per block: the transmitters' pointer
// settings each let the old sequencer program run for 200 ms.
void PathRemote::ExpectCommandRowsChangeTheirQueries(const std::vector<SObject>& table, size_t least)
{
    const auto inTable = [&table](const SGrammarRow& row) {
        const SObject* o = ObjectOf(row);
        for (const SObject& t : table)
            if (t.array == o->array)
                return true;
        return false;
    };
    const std::vector<const SGrammarRow*> queries = PathRows(QUERY);
    size_t checked = 0;
    std::set<std::string> written;
    for (const SGrammarRow* row : PathRows(COMMAND)) {
        if (!inTable(*row))
            continue;
        const std::string stem = ObjectOf(*row)->Stem();
        const bool first = written.insert(stem).second;
        const auto sample = samples.find(stem);
        ASSERT_NE(sample, samples.end()) << ObjectOf(*row)->array;
        std::string after = sample->second.after;
        if (row->call == "(true)")
            after = "TRUE;";
        else if (row->call == "(false)")
            after = "FALSE;";
        for (int instance = 0; instance < 2; ++instance) {
            const std::string prefix = kPrefixes[instance];
            const std::string line = prefix + Sampled(*row, sample->second) + ";";
            SCOPED_TRACE(line);
            ASSERT_EQ(Line(line), Replies{});
            for (const SGrammarRow* query : queries) {
                if (ObjectOf(*query)->Stem() != stem)
                    continue;
                const std::string shown = Sampled(*query, sample->second) + ";";
                EXPECT_EQ(Line(prefix + shown), Replies{after}) << shown;
                if (instance == 0 && first) {
                    EXPECT_EQ(Line(kPrefixes[1] + shown), Replies{sample->second.fresh}) << shown;
                }
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, least);
}

TEST_F(PathRemote, HighOrderReceiverCommandRows)
{
    ExpectCommandRowsChangeTheirQueries(kHPathRx, 2 * 18);
}

TEST_F(PathRemote, HighOrderTransmitterCommandRows)
{
    ExpectCommandRowsChangeTheirQueries(kHPathTx, 2 * 31);
}

TEST_F(PathRemote, LowOrderReceiverCommandRows)
{
    ExpectCommandRowsChangeTheirQueries(kLPathRx, 2 * 16);
}

TEST_F(PathRemote, LowOrderTransmitterCommandRows)
{
    ExpectCommandRowsChangeTheirQueries(kLPathTx, 2 * 33);
}

TEST_F(PathRemote, StartAndStopWriteTheGeneratorsFlags)
{
    EXPECT_EQ(Line("::1:TX:SDH:AU START;"), Replies{});
    EXPECT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0));
    EXPECT_EQ(Line(":TX:SDH:AU:GEN FALSE;:TX:SDH:AU:GEN TRUE;"), Replies{});
    EXPECT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0));
    EXPECT_EQ(Line(":TX:SONET:STS STOP;"), Replies{});
    EXPECT_FALSE(ppParamTxSdhAuPtrGen[0]->Read(0));

    EXPECT_EQ(Line(":TX:SDH:TU START;"), Replies{});
    EXPECT_TRUE(ppParamTxSdhTuPtrGen[0]->Read(0));
    EXPECT_EQ(Line(":TX:SONET:VT STOP;"), Replies{});
    EXPECT_FALSE(ppParamTxSdhTuPtrGen[0]->Read(0));
    EXPECT_FALSE(ppParamTxSdhAuPtrGen[1]->Read(0));
    EXPECT_FALSE(ppParamTxSdhTuPtrGen[1]->Read(0));
}

TEST_F(PathRemote, LabelsAreAskedWithoutAQuestionMark)
{
    EXPECT_EQ(Line(":RX:SDH:HP:LABEL;:RX:SDH:LP:LABEL;"), (Replies{"2;", "2;"}));
    EXPECT_EQ(Line(":RX:SDH:HP:LABEL 19;:RX:SDH:LP:LABEL 5;"), Replies{});
    EXPECT_EQ(Line(":RX:SDH:HP:LABEL;:RX:SONET:STS:LABEL;:RX:SDH:LP:LABEL;:RX:SONET:VT:LABEL;"),
              (Replies{"19;", "19;", "5;", "5;"}));
    // The query acts on its path before the parser meets the "?".
    for (const char* bad : {":RX:SDH:HP:LABEL?;", ":RX:SONET:STS:LABEL?;"})
        EXPECT_EQ(FailingLine(bad), (Replies{"19;", "syntax error, unexpected '?', expecting ';'", "FAIL"})) << bad;
    for (const char* bad : {":RX:SDH:LP:LABEL?;", ":RX:SONET:VT:LABEL?;"})
        EXPECT_EQ(FailingLine(bad), (Replies{"5;", "syntax error, unexpected '?', expecting ';'", "FAIL"})) << bad;
    EXPECT_EQ(Line(":RX:SDH:HP:LABEL;:RX:SDH:LP:LABEL;"), (Replies{"19;", "5;"}));
}

TEST_F(PathRemote, ReceivedOverheadBytesOnceValid)
{
    EXPECT_EQ(Line(":RX:SDH:LP:POH 3?;:RX:SDH:LP:POH:VC3 8?;"), (Replies{"*;", "*;"}));
    ASSERT_EQ(engine.Control("path 0 poh vc12 0x45 1 2 3"), "ok");
    engine.Generic().Pass(2);
    EXPECT_EQ(Line(":RX:SDH:LP:POH 3?;:RX:SONET:VT:POH 0?;:RX:SDH:LP:POH:VC3 8?;"), (Replies{"3;", "69;", "*;"}));

    ASSERT_EQ(Line(":RX:SDH:VC:TYPE VC3;"), Replies{});
    ASSERT_EQ(engine.Control("path 0 poh vc3 0x45 1 2 3 4 5 6 7 8"), "ok");
    engine.Generic().Pass(2);
    EXPECT_EQ(Line(":RX:SDH:LP:POH:VC3 8?;:RX:SDH:LP:POH 3?;"), (Replies{"8;", "*;"}));

    // Past the end of either array the line fails and answers nothing.
    for (const char* bad : {":RX:SDH:LP:POH 4?;", ":RX:SDH:LP:POH:VC3 9?;", ":RX:SDH:HP:POH 9?;"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FailingLine(bad), Replies{"FAIL"});
    }
}

TEST_F(PathRemote, TheVc3AndVc1xOverheadAreApart)
{
    EXPECT_EQ(Line(":TX:SDH:LP:POH:VC3 8,18;"), Replies{});
    EXPECT_EQ(ppParamTxSdhLpPohVc3[0]->Read(8, 0), 18);
    for (uint32_t k = 0; k < kVc1xPohBytes; ++k)
        EXPECT_EQ(ppParamTxSdhLpPoh[0]->Read(k, 0), k == LP_POH_V5 ? 0x04 : 0) << k;
    EXPECT_EQ(Line(":TX:SDH:LP:POH 3,18;"), Replies{});
    EXPECT_EQ(ppParamTxSdhLpPoh[0]->Read(3, 0), 18);
    EXPECT_EQ(Line(":TX:SONET:VT:POH 3?;:TX:SDH:LP:POH 3?;"), (Replies{"18;", "18;"}));

    // Query 246 and command 246, query 233 and command 233 are four objects.
    const CRemoteQuery* q246 = pRemoteProcessor->GetQuery(0, 246);
    const CRemoteCommand* c246 = pRemoteProcessor->GetCommand(0, 246);
    const CRemoteQuery* q233 = pRemoteProcessor->GetQuery(0, 233);
    const CRemoteCommand* c233 = pRemoteProcessor->GetCommand(0, 233);
    ASSERT_TRUE(q246 && c246 && q233 && c233);
    EXPECT_EQ(typeid(*q246), typeid(CRemoteUint8Query)) << "the TU-12 channel";
    EXPECT_EQ(typeid(*c246), typeid(CRemoteUint8ArrayCommand)) << "the VC-1x overhead";
    EXPECT_EQ(typeid(*q233), typeid(CRemoteUint8ArrayQuery)) << "the VC-1x overhead";
    EXPECT_EQ(typeid(*c233), typeid(CRemoteUint32Command)) << "the AU periodic T4";
    EXPECT_EQ(Line(":TX:SDH:TU12:CHAN 2;:TX:SDH:AU:SEQ:PER:T4 300000;"), Replies{});
    EXPECT_EQ(Line(":TX:SDH:TU12:CHAN?;:TX:SDH:LP:POH 3?;"), (Replies{"2;", "18;"}));
    EXPECT_EQ(ppParamTxSdhAuPtrPerT4[0]->Read(0), 300000u);
}

TEST_F(PathRemote, SequenceTypeSsBitsAndTraces)
{
    const std::string nul(62 - 10, '\0');
    const struct {
        std::string command;
        const char* query;
        std::string reply;
    } cases[] = {
        {":TX:SDH:AU:SEQ:TYPE PER:CNL;", ":TX:SDH:AU:SEQ:TYPE?;", "PER:CNL;"},
        {":TX:SONET:VT:SEQ:TYPE 87_3:ADD;", ":TX:SDH:TU:SEQ:TYPE?;", "87_3:ADD;"},
        {":TX:SDH:AU:SSBITS 3;:TX:SDH:AU:SSBITS 2;", ":TX:SONET:STS:SSBITS?;", "2;"},
        {":RX:SDH:HP:TRACE64 \"0123456789\";", ":RX:SONET:STS:TRACE64?;", "\"0123456789" + nul + "\";"},
        {":TX:SDH:LP:TRACE64 \"" + std::string(63, 'x') + "\";", ":TX:SDH:LP:TRACE64?;",
         "\"" + std::string(62, 'x') + "\";"},
        {":RX:SONET:VT:TRACE16 \"ABCDEFGHIJKLMNOPQ\";", ":RX:SDH:LP:TRACE16?;", "\"ABCDEFGHIJKLMNO\";"},
        // A number past 255 keeps its low eight bits.
        {":TX:SDH:HP:POH 6,300;", ":TX:SDH:HP:POH 6?;", "44;"},
        {":RX:SDH:HP:LABEL 258;", ":RX:SDH:HP:LABEL;", "2;"},
        {":RX:SDH:TU12:CHAN 259;", ":RX:SDH:TU12:CHAN?;", "3;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Line(c.command), Replies{});
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
    EXPECT_EQ(ppParamTxSdhAuPtrSeqType[0]->Read(0), 11);
    for (uint32_t k = 0; k < 62; ++k)
        EXPECT_EQ(ppParamTxSdhLpTrace64[0]->Read(k, 0), 'x') << k;
}

// Each bad line fails, and what its first command wrote is rolled back.
TEST_F(PathRemote, BadLinesFailAndChangeNothing)
{
    const char* const bad[] = {
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:LP:POH 4,1;",                               // the VC-1x overhead has bytes 0 to 3
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:LP:POH:VC3 9,1;",                           // the VC-3 one 0 to 8
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:HP:POH 4294967295,1;",                      // and the VC-4 one too
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:LP:TRACE16 \"A\tB\";",                      // a control character
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:TU12:CHAN 4;",                              // TU-12s 1 to 3
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:AU:VAL 783;",                               // AU pointers 0 to 782
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:AU:SSBITS 4;",                              // two bits
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:AU:MOVE NEW;:TX:SDH:AU:SEQ:TYPE REG:ADD;",  // new pointers in basic mode only
        ":TX:SDH:TU12:CHAN 2;:RX:PTM:OOS:TIMER TRUE;",                           // no out-of-service timer
        ":TX:SDH:TU12:CHAN 2;:TX:SDH:AU:GEN 2;",                                 // not a boolean
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const Replies replies = FailingLine(line);
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back(), "FAIL");
    }
    EXPECT_EQ(Line(":TX:SDH:TU12:CHAN?;:TX:SDH:AU:VAL?;:TX:SDH:AU:SSBITS?;:TX:SDH:AU:MOVE?;:RX:PTM:OOS:TIMER?;"),
              (Replies{"1;", "0;", "2;", "INC;", "FALSE;"}));
    EXPECT_EQ(Line(":TX:SDH:LP:TRACE16?;"), Replies{Padded("QUOR LP", 15, ' ')});
}

}  // namespace

// One instance: no slot of instance 1 is filled, and the teardown passes
// over the empty entries.
TEST(PathRemoteOneInstance, FillsOnlyInstanceZero)
{
    lpathtxtest::CLPathTxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    for (const SObject& o : AllObjects()) {
        SCOPED_TRACE(o.array);
        if (o.Query()) {
            EXPECT_NE(pRemoteProcessor->GetQuery(0, o.number), nullptr);
            EXPECT_EQ(pRemoteProcessor->GetQuery(1, o.number), nullptr);
        } else {
            EXPECT_NE(pRemoteProcessor->GetCommand(0, o.number), nullptr);
            EXPECT_EQ(pRemoteProcessor->GetCommand(1, o.number), nullptr);
        }
    }
}
