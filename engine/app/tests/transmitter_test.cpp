// The transmitter branch on the engine that AppManagerCtor builds, before any
// measurement block: no :TX row has an object yet, so every row, its :TX:DSN
// twins and the tandem-connection rows fail their line without a reply on
// both ports, and the rows that the tables give no object never get one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/tests/support/AppLineTest.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdBranchRows.h"

namespace {

bool IsRegistered(const SRcmdRow& row, int instance, int number)
{
    return row.kind == ERcmdRowKind::QUERY ? pRemoteProcessor->GetQuery(instance, number) != nullptr
                                           : pRemoteProcessor->GetCommand(instance, number) != nullptr;
}

using TransmitterRows = apptest::CAppLineTest;

}  // namespace

TEST_F(TransmitterRows, RowsWhoseNumberHasNoObjectFailWithoutAReply)
{
    for (const SRcmdRow& row : RcmdTransmitterRows()) {
        SCOPED_TRACE(row.text);
        // A tandem-connection row on its first and last connection, and past them.
        const std::vector<int> connections = row.Tcm() ? std::vector<int>{1, 6, 7} : std::vector<int>{0};
        for (int n : connections) {
            SRcmdSampleLine sample;
            std::string why;
            ASSERT_TRUE(RcmdSampleRow(row, 0, &sample, &why, std::to_string(n))) << why;
            const int number = row.number + n;
            if (row.owner == ERcmdRowOwner::NONE) {
                EXPECT_FALSE(IsRegistered(row, 0, number));
            }
            // One port: nothing answers on the second.
            EXPECT_FALSE(IsRegistered(row, 1, number));
            if (!IsRegistered(row, 0, number) || n > 6)
                ExpectSilentFail("::1" + sample.line + ";");
            ExpectSilentFail("::2" + sample.line + ";");
        }
    }
}
