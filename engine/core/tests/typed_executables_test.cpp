// Typed executables driven by real write transactions of a parameter manager,
// writing into recording drivers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/core/tests/support/RecordingDriver.h"

namespace {

using Sets = std::vector<std::string>;

// The three values differ, so a skipped or swapped element shows up in the recorded strings.
const uint8_t kTypedArrayDefault[3] = {1, 2, 3};
// Two rows of three, stored row by row: row 1, column 2 is index 1 * 3 + 2 = 5, which holds 0x15.
const uint8_t kMultiDefault[6] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15};

// One instance's parameters with one typed executable of each kind.
struct CTypedWorld {
    // All members exist before this body runs, so Reset already finds every parameter and
    // executable registered. What the defaults wrote is kept in resetSets and then wiped from the
    // recorders and the shared log, so a later Collect shows only what the test's own transactions
    // wrote.
    CTypedWorld()
    {
        manager.Reset(0);
        resetSets = Collect();
        for (recording::CRecorder* r : recorders)
            r->sets.clear();
        shared.clear();
    }

    // One transaction; returns the vote (refused changes are recovered).
    bool Transact(const std::function<void(CTypedWorld&)>& writes)
    {
        manager.StartWrite(0);
        writes(*this);
        // The vote decides which call ends the transaction: Execute applies the new values,
        // Recover drops them. One of the two must follow, or the group would stay in its
        // transaction.
        const bool accepted = manager.Vote(0);
        if (accepted)
            manager.Execute(0);
        else
            manager.Recover(0);
        return accepted;
    }

    // A driver that received nothing gets no entry, so leaving a name out of an expected map
    // asserts that this driver stayed silent.
    std::map<std::string, Sets> Collect() const
    {
        std::map<std::string, Sets> all;
        for (recording::CRecorder* r : recorders) {
            if (!r->sets.empty())
                all[r->name] = r->sets;
        }
        return all;
    }

    // Declaration order matters here. Members are destroyed in reverse, so the executables go
    // first, while the parameters they unregister from, the drivers and the manager still exist.
    CParamManager manager{nullptr, nullptr};
    // One log for all drivers, with entries such as "enum:0x02". It shows the order between
    // drivers, which the separate sets of each recorder cannot. The drivers take its address, so
    // it is declared before them.
    Sets shared;

    CRecordingUint8Driver dBool{"bool", &shared};
    CRecordingUint8Driver dQualBool{"qualbool", &shared};
    CRecordingUint16Driver dBool16{"bool16", &shared};
    CRecordingUint8Driver dEnum{"enum", &shared};
    CRecordingUint8Driver dQualEnum{"qualenum", &shared};
    CRecordingUint8Driver dUint8{"uint8", &shared};
    CRecordingArrayDriver dArray{"array", &shared};
    CRecordingArrayDriver dMulti{"multi", &shared};
    std::vector<recording::CRecorder*> recorders{&dBool,     &dQualBool, &dBool16, &dEnum,
                                                 &dQualEnum, &dUint8,    &dArray,  &dMulti};

    CBoolParameter pBool{&manager, "Bool", nullptr, false};
    CBoolParameter pQual{&manager, "Qual", nullptr, false};
    // Starts true while its qualifier pQual starts false. Switching on pQual alone must therefore
    // write the value for true, 0x80.
    CBoolParameter pQualBool{&manager, "QualBool", nullptr, true};
    CBoolParameter pBool16{&manager, "Bool16", nullptr, false};
    // The limit of 300 lets a value above 255 pass the vote, which the case that writes 258 needs.
    CEnumParameter pEnum{&manager, 300, "Enum", nullptr, nullptr, 1};
    CBoolParameter pQualE{&manager, "QualE", nullptr, false};
    CEnumParameter pQualEnum{&manager, 4, "QualEnum", nullptr, nullptr, 2};
    // The default is 5 and the highest accepted value is 200, so 200 passes the vote and 250 is
    // refused.
    CUint8Parameter pUint8{&manager, "Uint8", nullptr, 5, 200, 0};
    CUint8ArrayParameter pArray{&manager, "Array", nullptr, 3, kTypedArrayDefault};
    CUint8MultiArrayParameter pMulti{&manager, "Multi", nullptr, 2, 3, kMultiDefault};
    CBoolParameter pMultiEnable{&manager, "MultiEnable", nullptr, false};

    CBoolExecutable eBool{&pBool, &dBool, 3, 0};
    // The first parameter is the qualifier and the second supplies the value: 0x80 for true, 0x01
    // for false. Neither is zero, so a recorded byte tells which of the two was chosen.
    CQualBoolExecutable eQualBool{&pQual, &pQualBool, &dQualBool, 0x80, 0x01};
    CBool16Executable eBool16{&pBool16, &dBool16, 0x1234, 0x0008};
    CEnumExecutable eEnum{&pEnum, &dEnum};
    CQualEnumExecutable eQualEnum{&pQualE, &pQualEnum, &dQualEnum};
    CUint8Executable eUint8{&pUint8, &dUint8};
    CUint8ArrayExecutable eArray{&pArray, &dArray};
    // pMultiEnable gates the whole array. It starts false, which is why Reset leaves this driver
    // untouched.
    CUint8MultiArrayExecutable eMulti{&pMulti, &dMulti, &pMultiEnable};

    std::map<std::string, Sets> resetSets;
};

// The defaults of pMulti as one flat list: indexes 0 to 2 are row 0, indexes 3 to 5 are row 1.
const Sets kMultiAll = {"[0]=0x10", "[1]=0x11", "[2]=0x12", "[3]=0x13", "[4]=0x14", "[5]=0x15"};

TEST(TypedExecutables, ResetAppliesEveryDefaultThroughItsExecutable)
{
    CTypedWorld w;
    const std::map<std::string, Sets> expected = {
        {"bool", {"0x00"}},
        {"bool16", {"0x0008"}},
        {"enum", {"0x01"}},
        {"uint8", {"0x05"}},
        {"array", {"[0]=0x01", "[1]=0x02", "[2]=0x03"}},
        // The qualified executables and the disabled multi-array write nothing.
    };
    // The maps are compared as a whole, so a write to a driver missing from the expected map fails
    // the test just as a wrong value does.
    EXPECT_EQ(w.resetSets, expected);

    const std::vector<std::pair<CExecutable*, std::string>> names = {
        {&w.eBool, "CBoolExecutable"},         {&w.eQualBool, "CQualBoolExecutable"},
        {&w.eBool16, "CBool16Executable"},     {&w.eEnum, "CEnumExecutable"},
        {&w.eQualEnum, "CQualEnumExecutable"}, {&w.eUint8, "CUint8Executable"},
        {&w.eArray, "CUint8ArrayExecutable"},  {&w.eMulti, "CUint8MultiArrayExecutable"},
    };
    for (const auto& n : names)
        EXPECT_EQ(n.first->getName(), n.second);
}

struct STransactionCase {
    const char* name;
    std::function<void(CTypedWorld&)> writes;
    // The expected result of the vote. When it is false, Transact recovers instead of executing.
    bool accepted;
    std::map<std::string, Sets> expected;  // drivers left out receive nothing
};

TEST(TypedExecutables, TransactionWritesTheCommittedValues)
{
    const std::vector<STransactionCase> cases = {
        {"bool true writes the value for true",
         [](CTypedWorld& w) { w.pBool.Write(true, 0); },
         true,
         {{"bool", {"0x03"}}}},
        {"bool written back to its current value schedules nothing",
         [](CTypedWorld& w) {
             // Both writes come before the vote, so the pending value ends at false, equal to the
             // committed one, and the executable has no change to apply.
             w.pBool.Write(true, 0);
             w.pBool.Write(false, 0);
         },
         true,
         {}},
        {"qualified bool writes nothing while the qualifier is false",
         [](CTypedWorld& w) { w.pQualBool.Write(false, 0); },
         true,
         {}},
        {"switching the qualifier on alone re-applies the value",
         [](CTypedWorld& w) { w.pQual.Write(true, 0); },
         true,
         {{"qualbool", {"0x80"}}}},
        {"qualifier and value changed together run the executable once",
         [](CTypedWorld& w) {
             // The qualifier is written first here, while the enum case below writes its qualifier
             // last. Both expect a single set with the final values, so the order of writes inside
             // a transaction must not matter.
             w.pQual.Write(true, 0);
             w.pQualBool.Write(false, 0);
         },
         true,
         {{"qualbool", {"0x01"}}}},
        {"bool16 true writes the 16-bit value for true",
         [](CTypedWorld& w) { w.pBool16.Write(true, 0); },
         true,
         {{"bool16", {"0x1234"}}}},
        {"enum writes the low 8 bits of its value",
         [](CTypedWorld& w) { w.pEnum.Write(258, 0); },
         true,
         {{"enum", {"0x02"}}}},
        {"qualified enum writes nothing while the qualifier is false",
         [](CTypedWorld& w) { w.pQualEnum.Write(3, 0); },
         true,
         {}},
        {"qualifier and enum changed together run the executable once",
         [](CTypedWorld& w) {
             w.pQualEnum.Write(3, 0);
             w.pQualE.Write(true, 0);
         },
         true,
         {{"qualenum", {"0x03"}}}},
        {"uint8 writes its value", [](CTypedWorld& w) { w.pUint8.Write(200, 0); }, true, {{"uint8", {"0xC8"}}}},
        {"array writes every element in ascending order",
         [](CTypedWorld& w) { w.pArray.Write(1, 9, 0); },
         true,
         {{"array", {"[0]=0x01", "[1]=0x09", "[2]=0x03"}}}},
        {"multi-array writes nothing while disabled", [](CTypedWorld& w) { w.pMulti.Write(1, 2, 0x7F, 0); }, true, {}},
        {"enabling the multi-array alone writes row by row",
         [](CTypedWorld& w) { w.pMultiEnable.Write(true, 0); },
         true,
         {{"multi", kMultiAll}}},
        {"multi-array element and enable changed together run once",
         [](CTypedWorld& w) {
             // Row 1, column 2 is flat index 5, so only the last recorded entry differs from the
             // defaults.
             w.pMulti.Write(1, 2, 0x7F, 0);
             w.pMultiEnable.Write(true, 0);
         },
         true,
         {{"multi", {"[0]=0x10", "[1]=0x11", "[2]=0x12", "[3]=0x13", "[4]=0x14", "[5]=0x7F"}}}},
        {"several executables in one transaction each run once",
         [](CTypedWorld& w) {
             w.pBool.Write(true, 0);
             w.pUint8.Write(7, 0);
             w.pEnum.Write(3, 0);
         },
         true,
         {{"bool", {"0x03"}}, {"uint8", {"0x07"}}, {"enum", {"0x03"}}}},
        {"a refused transaction reaches no driver",
         [](CTypedWorld& w) {
             // This write is valid on its own, but 250 is above the limit of pUint8 and the vote
             // covers the whole transaction, so the bool is not written either.
             w.pBool.Write(true, 0);
             w.pUint8.Write(250, 0);
         },
         false,
         {}},
        {"an enum below zero is refused", [](CTypedWorld& w) { w.pEnum.Write(-1, 0); }, false, {}},
    };
    for (const STransactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so values committed by one case cannot change what the next
        // one counts as a change.
        CTypedWorld w;
        EXPECT_EQ(w.Transact(c.writes), c.accepted);
        EXPECT_EQ(w.Collect(), c.expected);
    }
}

TEST(TypedExecutables, RefusedValuesStayOffTheHardwareOnTheNextTransaction)
{
    CTypedWorld w;
    ASSERT_FALSE(w.Transact([](CTypedWorld& t) { t.pUint8.Write(250, 0); }));
    // If Recover had left the 250 pending, this transaction would be refused or would write to the
    // uint8 driver as well.
    ASSERT_TRUE(w.Transact([](CTypedWorld& t) { t.pBool.Write(true, 0); }));
    EXPECT_EQ(w.Collect(), (std::map<std::string, Sets>{{"bool", {"0x03"}}}));
    EXPECT_EQ(w.pUint8.Read(0), 5);
}

TEST(TypedExecutables, HigherPriorityLevelsRunAfterLowerOnes)
{
    CTypedWorld w;
    // eUint8 keeps its default priority, which the expected order places between these two levels.
    // The parameters are written as bool, uint8, enum and the drivers are reached in the opposite
    // order, so the result comes from the priorities and not from the order of the writes.
    w.eBool.setPriority(EXEC_PRIORITY_3);
    w.eEnum.setPriority(EXEC_PRIORITY_1);
    ASSERT_TRUE(w.Transact([](CTypedWorld& t) {
        t.pBool.Write(true, 0);
        t.pUint8.Write(9, 0);
        t.pEnum.Write(2, 0);
    }));
    EXPECT_EQ(w.shared, (Sets{"enum:0x02", "uint8:0x09", "bool:0x03"}));
}

TEST(TypedExecutables, DestroyedExecutableIsUnregisteredFromEveryParameter)
{
    CParamManager manager(nullptr, nullptr);
    CBoolParameter qualifier(&manager, "Q", nullptr, false);
    CEnumParameter value(&manager, 4, "E", nullptr, nullptr, 0);
    CRecordingUint8Driver driver("enum");
    // Held by pointer so that the test can destroy the executable while both parameters and the
    // driver live on. The members of CTypedWorld could not be removed one by one.
    auto exe = std::make_unique<CQualEnumExecutable>(&qualifier, &value, &driver);
    ASSERT_EQ(qualifier.getExeList().size(), 1u);
    ASSERT_EQ(value.getExeList().size(), 1u);
    exe.reset();
    EXPECT_TRUE(qualifier.getExeList().empty());
    EXPECT_TRUE(value.getExeList().empty());

    // The lists are empty by now; this transaction also proves it in use, since a pointer left
    // behind in either parameter would be called by Execute.
    manager.StartWrite(0);
    qualifier.Write(true, 0);
    value.Write(3, 0);
    ASSERT_TRUE(manager.Vote(0));
    manager.Execute(0);
    EXPECT_TRUE(driver.sets.empty());
}

}  // namespace
