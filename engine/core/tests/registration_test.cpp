/*
 * Checks that CRegistration and CGroupMember tie a client to parameters for exactly as long as the
 * guard object lives. Each test puts a guard in an inner block, shows its effect there, and
 * repeats the action after the block to show that the effect is gone. The client is declared
 * outside the block, so it outlives its guard. The first fixture only votes and always recovers,
 * while the second commits, because its tests read current values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Autos.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"
#include "engine/core/tests/support/RecordingExecutable.h"

namespace {

// Clients registered on nothing by themselves: only the guards under test
// put them on the parameters.
class CCountingAuto : public CAuto {
public:
    explicit CCountingAuto(CParameter* output) : CAuto(output) {}
    // Counts the call and leaves the output alone, so OUT does not change through it.
    void Calculate(uint8_t) override { ++calculations; }
    int calculations = 0;
};

class CRefusingRule : public CRule {
public:
    CRefusingRule() : CRule("refused") {}
    // Refuses whenever it is asked, so an accepted vote means that the rule was not on the changed
    // parameter.
    bool Vote(uint8_t) override { return false; }
};

// Serves only as an address to look for in the executable lists; these tests do not run it.
class CCountingExecutable : public CExecutable {
public:
    bool Execute() override { return true; }
};

class Registration : public ::testing::Test {
protected:
    // Writes a into group 0 and votes: whether the vote accepted.
    bool WriteAndVote(CUint8Parameter& p, uint8_t value)
    {
        manager.StartWrite(0);
        p.Write(value, 0);
        const bool accepted = manager.Vote(0);
        // Recovers even after an accepted vote, so the parameter is back at 0 for the next call.
        // Writing the same 1 again is therefore a change each time and reaches autos and rules
        // anew.
        manager.Recover(0);
        return accepted;
    }

    CParamManager manager{nullptr, nullptr};
    CUint8Parameter a{&manager, "A", nullptr, 0, 255, 0};
    CUint8Parameter b{&manager, "B", nullptr, 0, 255, 0};
    CUint8Parameter out{&manager, "OUT", nullptr, 0, 255, 0};
};

TEST_F(Registration, AutoRunsOnEveryParameterWhileTheGuardLivesAndSkipsNull)
{
    CCountingAuto client(&out);
    {
        CRegistration guard(&client, {&a, nullptr, &b});
        WriteAndVote(a, 1);
        WriteAndVote(b, 1);
        // One calculation for A and one for B; the null between them neither stops the
        // registration nor adds a call.
        EXPECT_EQ(client.calculations, 2);
    }
    WriteAndVote(a, 2);
    WriteAndVote(b, 2);
    EXPECT_EQ(client.calculations, 2);
}

TEST_F(Registration, RuleVetoesOnlyWhileTheGuardLives)
{
    CRefusingRule rule;
    {
        CRegistration guard(&rule, {&a});
        EXPECT_FALSE(WriteAndVote(a, 1));
        // B is accepted because the rule hangs on A only, even though its Vote would refuse
        // anything.
        EXPECT_TRUE(WriteAndVote(b, 1));
    }
    EXPECT_TRUE(WriteAndVote(a, 1));
}

TEST_F(Registration, ExecutableLeavesEachListItWasAddedTo)
{
    CCountingExecutable exe;
    {
        CRegistration guard(&exe, {&a});
        // Parameters added later are tracked like those given to the constructor: the end of the
        // block must clear both lists.
        guard.Add(&b);
        guard.Add(nullptr);
        EXPECT_EQ(a.getExeList(), std::vector<CExecutable*>{&exe});
        EXPECT_EQ(b.getExeList(), std::vector<CExecutable*>{&exe});
    }
    EXPECT_TRUE(a.getExeList().empty());
    EXPECT_TRUE(b.getExeList().empty());
}

// A flag parameter and the group auto reading it.
class GroupMember : public ::testing::Test {
protected:
    // Runs a whole transaction and keeps the result, so a group's output can be read with Read
    // afterwards. A refusal is recovered before returning, which leaves the manager ready for the
    // next StartWrite.
    bool Commit(CBoolParameter& flag, bool value)
    {
        manager.StartWrite(0);
        flag.Write(value, 0);
        if (!manager.Vote(0)) {
            manager.Recover(0);
            return false;
        }
        manager.Execute(0);
        return true;
    }

    CParamManager manager{nullptr, nullptr};
    CBoolParameter flag{&manager, nullptr, nullptr, false};
    CBoolParameter any{&manager, nullptr, nullptr, false};
    // Starts at 3 while the output starts at 0, so a 3 in the output can only have come from this
    // parameter.
    CEnumParameter value{&manager, 4, nullptr, nullptr, nullptr, 3};
    CEnumParameter chosen{&manager, 4, nullptr, nullptr, nullptr, 0};
};

TEST_F(GroupMember, OrGroupFollowsItsMemberUntilItLeaves)
{
    COrGroupAuto group(&any);
    {
        CGroupMember member(&group, &flag);
        // An assertion that ends the test, since the reads after it mean nothing if the commit was
        // refused.
        ASSERT_TRUE(Commit(flag, true));
        EXPECT_TRUE(any.Read(0));
        ASSERT_TRUE(Commit(flag, false));
        EXPECT_FALSE(any.Read(0));
    }
    // Gone: the flag no longer reaches the group.
    ASSERT_TRUE(Commit(flag, true));
    // Stays at the false from the last calculation, although the flag itself is now true.
    EXPECT_FALSE(any.Read(0));
}

TEST_F(GroupMember, EnumGroupTakesThePairsValueUntilItLeaves)
{
    CEnumGroupAuto group(&chosen, 1);
    {
        // Ties the flag to a value: once the flag is true, the group writes the pair's 3 to its
        // output.
        CGroupMember member(&group, &flag, &value);
        ASSERT_TRUE(Commit(flag, true));
        EXPECT_EQ(chosen.Read(0), 3);
    }
    ASSERT_TRUE(Commit(flag, false));
    EXPECT_EQ(chosen.Read(0), 3);  // not recalculated: the pair has left
}

}  // namespace
