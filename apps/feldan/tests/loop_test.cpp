// feldan on the stand-in with its loop cable plugged: the transmitter set by
// text, the receiver's results read back by text, nothing put into the
// module by hand.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Listed;
using Replies = std::vector<std::string>;

// A 15-character trace as the parameters hold it: the text, then NULs.
std::string Padded(const std::string& text)
{
    return text + std::string(15 - text.size(), '\0');
}

class FeldanLoop : public feldantest::FeldanSession {
protected:
    void StartLooped(const std::string& mode, std::vector<std::string> options = {})
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", mode);
        Start(options);
        ASSERT_EQ(feldan->Control("loop"), "ok " + mode + "\n");
    }

    // Waits until the receiver's result line holds every part; the last reply.
    bool Shows(const std::vector<std::string>& parts, std::string* last, const std::string& prefix = "")
    {
        return Eventually([&] {
            const Replies reply = feldan->Remote(prefix + ":RX:RESULT?;");
            *last = reply.empty() ? "" : reply[0];
            for (const std::string& p : parts) {
                if (last->find(p) == std::string::npos)
                    return false;
            }
            return true;
        });
    }
};

TEST_F(FeldanLoop, Stm1TraceMismatchAndLineAlarmsFollowTheTransmitter)
{
    StartLooped("on");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LASER TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:RS:TRACE:LEN 16BYTES;:TX:SDH:RS:TRACE16 \"LOOP TEST\";"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE:LEN 16BYTES;:RX:SDH:RS:TIM TRUE;:RX:SDH:RS:TRACE16 \"LOOP TEST\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:RS:TRACE\";:RX:RESULT:ADD \"SDH:RSTIM:CUR\";"
                             ":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"SDH:LOF:CUR\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});

    // The trace sent is the trace received, and the expected one.
    const std::string trace = "SDH:RS:TRACE," + Listed(Padded("LOOP TEST")) + ",0,";
    std::string last;
    EXPECT_TRUE(Shows({trace + "SDH:RSTIM:CUR,FALSE,", "LOS:CUR,FALSE,", "SDH:LOF:CUR,FALSE;"}, &last)) << last;

    // Another trace expected (not while a test runs): a mismatch.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE16 \"OTHER NODE\";"), Replies{"OK"});
    EXPECT_TRUE(Shows({trace + "SDH:RSTIM:CUR,TRUE,"}, &last)) << last;

    // The laser off: no light, loss of signal.
    EXPECT_EQ(feldan->Remote(":TX:LASER FALSE;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,TRUE,"}, &last)) << last;

    // STM-4 sent to a receiver set to STM-1: light, but no frame.
    EXPECT_EQ(feldan->Remote(":TX:SDH:RATE STM4;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LASER TRUE;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "SDH:LOF:CUR,TRUE;"}, &last)) << last;
}

TEST_F(FeldanLoop, Otu1TracesAndPayloadLabelFollowTheTransmitter)
{
    StartLooped("on");
    EXPECT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:RATE OTU1;:TX:LASER TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:OTU:TTI:SAPI \"LAB-A\";:TX:OTU:TTI:DAPI \"LAB-B\";:TX:OPU:LABEL 5;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE OTN;:RX:OTU:TIM TRUE;:RX:OPU:PLM TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:OTU:TTI:SAPI \"LAB-A\";:RX:OTU:TTI:DAPI \"LAB-B\";:RX:OPU:LABEL 5;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"OTU:TTI:SAPI\";:RX:RESULT:ADD \"OTU:TTI:DAPI\";"
                             ":RX:RESULT:ADD \"OTU:TIM:CUR\";:RX:RESULT:ADD \"OPU:PLM:CUR\";"),
              Replies{"OK"});

    const std::string traces =
        "OTU:TTI:SAPI," + Listed(Padded("LAB-A")) + ",OTU:TTI:DAPI," + Listed(Padded("LAB-B")) + ",";
    std::string last;
    EXPECT_TRUE(Shows({traces + "OTU:TIM:CUR,FALSE,OPU:PLM:CUR,FALSE;"}, &last)) << last;
    EXPECT_EQ(feldan->Control("otn 0 label"), "ok 0x05\n");

    // Another SAPI expected: a trace mismatch; another label: a payload mismatch.
    EXPECT_EQ(feldan->Remote(":RX:OTU:TTI:SAPI \"LAB-C\";"), Replies{"OK"});
    EXPECT_TRUE(Shows({traces + "OTU:TIM:CUR,TRUE,OPU:PLM:CUR,FALSE;"}, &last)) << last;
    EXPECT_EQ(feldan->Remote(":RX:OPU:LABEL 6;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"OTU:TIM:CUR,TRUE,OPU:PLM:CUR,TRUE;"}, &last)) << last;
    // The transmitter follows: both clear.
    EXPECT_EQ(feldan->Remote(":TX:OTU:TTI:SAPI \"LAB-C\";:TX:OPU:LABEL 6;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"OTU:TIM:CUR,FALSE,OPU:PLM:CUR,FALSE;"}, &last)) << last;
}

TEST_F(FeldanLoop, TransmitOffsetIsReadAsTheReceiversFrequencyOffset)
{
    StartLooped("on");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:CLK:SRC OFF;:TX:SDH:CLK:OFF 20.0;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:FREQ:OFF\";"), Replies{"OK"});

    // The counter counts 19.44 million a second (0.05 ppm a count); the DDS
    // takes the offset in steps of about 0.12 ppm.
    const double tolerance = 1e6 / 19440000 + 0.12;
    double offset = 0;
    std::string last;
    EXPECT_TRUE(Eventually([&] {
        const Replies reply = feldan->Remote(":RX:RESULT?;");
        last = reply.empty() ? "" : reply[0];
        const std::string key = "SDH:FREQ:OFF,";
        if (last.rfind(key, 0) != 0)
            return false;
        offset = std::strtod(last.c_str() + key.size(), nullptr);
        return std::fabs(offset - 20.0) <= tolerance;
    })) << last;
}

TEST_F(FeldanLoop, CrossedCablesCarryEachPortsTraceToTheOther)
{
    StartLooped("cross", {"--testmode", "dual-2g5"});
    for (const char* port : {"::1", "::2"}) {
        const std::string p = port;
        const std::string text = p == "::1" ? "FROM PORT 1" : "FROM PORT 2";
        EXPECT_EQ(feldan->Remote(p + ":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"),
                  Replies{"OK"});
        EXPECT_EQ(feldan->Remote(p + ":TX:SDH:RS:TRACE:LEN 16BYTES;:TX:SDH:RS:TRACE16 \"" + text + "\";"),
                  Replies{"OK"});
        EXPECT_EQ(feldan->Remote(p + ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
        EXPECT_EQ(feldan->Remote(p + ":RX:RESULT:ADD \"SDH:RS:TRACE\";"), Replies{"OK"});
    }
    std::string last;
    EXPECT_TRUE(Shows({"SDH:RS:TRACE," + Listed(Padded("FROM PORT 1")) + ",0;"}, &last, "::2")) << last;
    EXPECT_TRUE(Shows({"SDH:RS:TRACE," + Listed(Padded("FROM PORT 2")) + ",0;"}, &last, "::1")) << last;
}

}  // namespace
