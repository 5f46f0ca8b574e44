// The module's skin images by slot, and the bottom bar's rate text of each
// direction from the port's settings.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/aux-pages/BrennBottomBar.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/aux-pages/tests/support/Planted.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using auxtest::CPlantedBool;
using auxtest::CPlantedEnum;

TEST(BrennUiScheme, EverySlotHasItsImageAndSlotTwoStaysEmpty)
{
    std::memset(&g_stBrennui, 'x', sizeof g_stBrennui);
    InitBrennProfiles();
    const std::string alarmErr = "MAIN_BRENN_ALARMERR_ntb.png", red = "RCTB_BUTTONRED_3states.png",
                      orange = "RCTB_BUTTONORANGE_3states.png";
    const std::string images[25] = {
        "TB_LASER_2states.png",
        "TB_PANEL_3states.png",
        "",
        "MAIN_BRENN_SDH_ntb.png",
        "MAIN_BRENN_RESULTS_ntb.png",
        "MAIN_BRENN_PDH_ntb.png",
        alarmErr,
        "MAIN_BRENN_DS31_ntb.png",
        alarmErr,
        "MAIN_BRENN_OTN_ntb.png",
        alarmErr,
        alarmErr,
        alarmErr,
        alarmErr,
        alarmErr,
        "MAIN_Setup_ntb.png",
        "RCTB_BUTTONGREEN_3states.png",
        red,
        red,
        red,
        orange,
        orange,
        orange,
        "RCTB_BUTTONGRAY_3states.png",
        red,
    };
    EXPECT_EQ(g_pBrennuiSetup, &g_stBrennui);
    for (int slot = 0; slot < BRENNUI_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(g_pBrennuiSetup->image[slot], images[slot]);
        // The record is cleared whole, not only up to each name's end.
        for (size_t i = images[slot].size(); i < BRENNUI_NAME_SIZE; ++i)
            ASSERT_EQ(g_stBrennui.image[slot][i], '\0') << i;
    }
}

// A port's settings as the rate captions read them (port 0).
class BottomBarRates : public ::testing::Test {
protected:
    CPlantedBool monitor{ppParamTxMonitor, 0, false};
    CPlantedBool thru{ppParamTxNotNormalMode, 0, false};
    CPlantedBool sonet{ppParamSonetMode, 0, false};
    // One more value than each table holds, for the value outside it.
    CPlantedEnum rxLine{ppParamRxLine, 0, 4, 1}, txLine{ppParamTxLine, 0, 4, 1};
    CPlantedEnum rxSdh{ppParamRxSdhRate, 0, 5, 0}, txSdh{ppParamTxSdhRate, 0, 5, 0};
    CPlantedEnum rxOtn{ppParamRxOtnRate, 0, 2, 0}, txOtn{ppParamTxOtnRate, 0, 2, 0};
    CPlantedEnum rxPdh{ppParamRxPdhHiRate, 0, 7, 0}, txPdh{ppParamTxPdhHiRate, 0, 7, 0};
};

TEST_F(BottomBarRates, EachLineNamesItsRateInSdhOrSonetWording)
{
    const char* const sdh[] = {"155M", "622M", "2.5G", "51M"};
    const char* const sonetNames[] = {"OC-3", "OC-12", "OC-48", "STS-1"};
    const char* const pdh[] = {"2M", "34M", "140M", "1.5M", "45M", "8M"};
    const char* const dsn[] = {"E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
    for (bool rx : {false, true})
        for (bool sonetMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << (rx ? "RX" : "TX") << (sonetMode ? " SONET" : " SDH"));
            sonet.Set(sonetMode);
            CPlantedEnum& line = rx ? rxLine : txLine;
            line.Set(1);
            for (int v = 0; v < 4; ++v) {
                (rx ? rxSdh : txSdh).Set(v);
                EXPECT_STREQ(CBrennBottomBar::rateText(rx, 0), sonetMode ? sonetNames[v] : sdh[v]) << v;
            }
            line.Set(2);
            EXPECT_STREQ(CBrennBottomBar::rateText(rx, 0), "OTU-1");
            line.Set(0);
            for (int v = 0; v < 6; ++v) {
                (rx ? rxPdh : txPdh).Set(v);
                EXPECT_STREQ(CBrennBottomBar::rateText(rx, 0), sonetMode ? dsn[v] : pdh[v]) << v;
            }
        }
}

TEST_F(BottomBarRates, MonitorAndThruNameOnlyTheTransmitter)
{
    rxSdh.Set(1);
    txSdh.Set(2);
    const struct {
        bool monitor, thru;
        const char* tx;
        const char* rx;
    } cases[] = {
        {false, false, "2.5G", "622M"},
        {true, false, "", "622M"},
        {false, true, "Through", "622M"},
        {true, true, "", "622M"},  // monitor comes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monitor << " " << c.thru);
        monitor.Set(c.monitor);
        thru.Set(c.thru);
        EXPECT_STREQ(CBrennBottomBar::rateText(false, 0), c.tx);
        EXPECT_STREQ(CBrennBottomBar::rateText(true, 0), c.rx);
    }
}

TEST_F(BottomBarRates, AValueOutsideItsTableShowsAQuestionMark)
{
    const struct {
        const char* what;
        CPlantedEnum* line;
        int lineValue;
        CPlantedEnum* rate;
        int rateValue;
    } cases[] = {
        {"SDH rate 4", &rxLine, 1, &rxSdh, 4},
        {"OTN rate 1", &rxLine, 2, &rxOtn, 1},
        {"PDH rate 6", &rxLine, 0, &rxPdh, 6},
        {"line 3 reads as PDH", &rxLine, 3, &rxPdh, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.line->Set(c.lineValue);
        c.rate->Set(c.rateValue);
        EXPECT_STREQ(CBrennBottomBar::rateText(true, 0), "?");
    }
    // A port without the engine's objects reads as missing values.
    EXPECT_STREQ(CBrennBottomBar::rateText(true, 1), "?");
}

}  // namespace
