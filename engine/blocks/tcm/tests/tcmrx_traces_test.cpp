// The tandem connection levels' received traces: which bytes the trace
// mismatch of a level compares, and the copies of every level's three
// fields on an OTU-1 signal, with the level off or with its LTC.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace tcmrxtest;

// The stand-in's trace source of level L.
int Source(int level)
{
    return 7 - level;
}

std::string SetTrace(int level, int offset, const std::string& bytes)
{
    std::string line = "otn 0 tti " + std::to_string(Source(level)) + " " + std::to_string(offset);
    for (unsigned char b : bytes)
        line += " " + std::to_string(b);
    return line;
}

TEST(TcmRxTraces, OnlySapiAndDapiCharactersMakeATraceMismatch)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.ReceiveOtu1());
    ASSERT_TRUE(engine.Write([] {
        ppParamRxTcmOtnEn[At(0, 0)]->Write(true, 0);
        ppParamRxOtnTcmTim[At(0, 0)]->Write(true, 0);
    }));
    // The expected traces as sent, after a leading byte of each field.
    const std::string sent =
        std::string(1, '\0') + "QUOR SAPI TRACE" + std::string(1, '\0') + "QUOR DAPI TRACE" + std::string(32, 'u');
    ASSERT_EQ(engine.Control(SetTrace(1, 0, sent)), "ok");
    engine.Pass();
    ASSERT_TRUE(ppResultTcmOtnTimCur[At(0, 0)]->IsValid(0));
    EXPECT_FALSE(ppResultTcmOtnTimCur[At(0, 0)]->Read(0));

    const struct {
        int offset;
        bool mismatch;
    } cases[] = {
        {1, true},
        {8, true},
        {15, true},
        {17, true},
        {31, true},
        // The fields' first bytes and the operator-specific part are not compared.
        {0, false},
        {16, false},
        {32, false},
        {63, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("byte " + std::to_string(c.offset));
        ASSERT_EQ(engine.Control(SetTrace(1, c.offset, "#")), "ok");
        engine.Pass();
        EXPECT_EQ(ppResultTcmOtnTimCur[At(0, 0)]->Read(0), c.mismatch);
        ASSERT_EQ(engine.Control(SetTrace(1, c.offset, sent.substr(c.offset, 1))), "ok");
        engine.Pass();
        EXPECT_FALSE(ppResultTcmOtnTimCur[At(0, 0)]->Read(0));
    }
    // Another expected SAPI: a mismatch at once.
    ASSERT_TRUE(engine.Write([] { ppParamRxOtuTcmTtiSapi[At(0, 0)]->Write(14, 'X', 0); }));
    engine.Pass();
    EXPECT_TRUE(ppResultTcmOtnTimCur[At(0, 0)]->Read(0));
}

// 64 bytes that tell every position apart.
std::string Trace(int level)
{
    std::string bytes;
    for (int n = 0; n < 64; ++n)
        bytes += static_cast<char>(0x20 + 8 * level + n);
    return bytes;
}

void ExpectCopy(CUint8ArrayResult* result, const std::string& bytes)
{
    ASSERT_TRUE(result->IsValid(0));
    ASSERT_EQ(result->getSize(), bytes.size());
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_EQ(result->Read(static_cast<uint32_t>(n), 0), static_cast<uint8_t>(bytes[n])) << "byte " << n;
}

TEST(TcmRxTraces, EveryLevelIsCopiedOnOtu1AndNotWhileItsLtcIsOn)
{
    CTcmRxEngine engine;
    for (int level = 1; level <= 6; ++level)
        EXPECT_FALSE(ppResultTcmOtnTtiSapi[At(0, level - 1)]->IsValid(0));
    ASSERT_TRUE(engine.ReceiveOtu1());
    for (int level = 1; level <= 6; ++level)
        ASSERT_EQ(engine.Control(SetTrace(level, 0, Trace(level))), "ok");
    engine.Pass();
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) + ", off");
        const std::string t = Trace(level);
        ExpectCopy(ppResultTcmOtnTtiSapi[At(0, level - 1)], t.substr(1, 15));
        ExpectCopy(ppResultTcmOtnTtiDapi[At(0, level - 1)], t.substr(17, 15));
        ExpectCopy(ppResultTcmOtnTtiUser[At(0, level - 1)], t.substr(32, 32));
    }
    // Level 3 on with its LTC: its copies turn invalid, level 2's stay.
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmOtnEn[At(0, 2)]->Write(true, 0); }));
    ASSERT_TRUE(engine.Poke(LevelStatus(3), kLevelLtc));
    engine.Pass();
    EXPECT_FALSE(ppResultTcmOtnTtiSapi[At(0, 2)]->IsValid(0));
    EXPECT_FALSE(ppResultTcmOtnTtiDapi[At(0, 2)]->IsValid(0));
    EXPECT_FALSE(ppResultTcmOtnTtiUser[At(0, 2)]->IsValid(0));
    ExpectCopy(ppResultTcmOtnTtiSapi[At(0, 1)], Trace(2).substr(1, 15));
    // Without the LTC they are copied again.
    ASSERT_TRUE(engine.Poke(LevelStatus(3), 0));
    engine.Pass();
    ExpectCopy(ppResultTcmOtnTtiUser[At(0, 2)], Trace(3).substr(32, 32));
}

}  // namespace
