// The calibration lock as a test refuses it: the engine's bring-up must cope
// with a module whose calibration another user holds.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

class UsbCalibration : public ::testing::Test, public CServerFixture {};

TEST_F(UsbCalibration, RefusedLockIsAnsweredZeroUntilGrantedAgain)
{
    EXPECT_EQ(server->Control("calibration refuse"), "ok\n");
    EXPECT_EQ(Exchange({0x9D, 0x9D}, 2), (Bytes{0x00, 0x00}));
    EXPECT_FALSE(server->Module().CalibrationHeld());

    // The refusal is the module's, not the connection's.
    client.Close();
    ASSERT_TRUE(client.Connect(server->Port()));
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x00});

    EXPECT_EQ(server->Control("calibration grant"), "ok\n");
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});
    EXPECT_TRUE(server->Module().CalibrationHeld());

    EXPECT_EQ(server->Control("calibration"), "fail usage: calibration grant | calibration refuse\n");
    EXPECT_EQ(server->Control("calibration refuse now"), "fail usage: calibration grant | calibration refuse\n");
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});  // a failed command changed nothing
}

}  // namespace
