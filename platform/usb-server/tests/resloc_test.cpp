/*
 * Runs a table of resloc strings, each with the port expected for it, through one parameterised
 * test of usbServerPortForResloc.
 */
#include "platform/usb-server/ReslocPort.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CReslocCase {
    const char* resloc;
    uint16_t port;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace; a failing row then prints as "LxAxx"->9041.
void PrintTo(const CReslocCase& c, std::ostream* os)
{
    *os << '"' << c.resloc << "\"->" << c.port;
}

class UsbResloc : public ::testing::TestWithParam<CReslocCase> {};

TEST_P(UsbResloc, ChoosesTheClientsPort)
{
    EXPECT_EQ(usbsim::usbServerPortForResloc(GetParam().resloc), GetParam().port) << '"' << GetParam().resloc << '"';
}

// The first character picks the odd or even port and the third the pair: "R b 2" gives 9041 + 2
// for B + 1 for R = 9044. The length must be exactly five.
INSTANTIATE_TEST_SUITE_P(Table, UsbResloc,
                         ::testing::Values(
                             // The six ports, both letter cases, any second, fourth and fifth character.
                             CReslocCase{"LxAxx", 9041}, CReslocCase{"RxAxx", 9042}, CReslocCase{"LxBxx", 9043},
                             CReslocCase{"RxBxx", 9044}, CReslocCase{"LxCxx", 9045}, CReslocCase{"RxCxx", 9046},
                             CReslocCase{"l-a-2", 9041}, CReslocCase{"r1c12", 9046}, CReslocCase{"R b 2", 9044},
                             // Everything else is the default port.
                             CReslocCase{"", 9040}, CReslocCase{"LxA", 9040}, CReslocCase{"LxAx", 9040},
                             CReslocCase{"LxAxxx", 9040}, CReslocCase{"MxAxx", 9040}, CReslocCase{"LxDxx", 9040},
                             CReslocCase{"xLAxx", 9040}, CReslocCase{"LAxxx", 9040}));

}  // namespace
