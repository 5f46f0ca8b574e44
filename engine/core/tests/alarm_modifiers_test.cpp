// Alarm modifiers, inverters and indicators, and the with-alarms executables
// that apply them, against recording drivers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AlarmModifiers.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WithAlarmsExecutables.h"
#include "engine/core/tests/support/RecordingDriver.h"

namespace {

using Sets = std::vector<std::string>;

// An indicator with the switch an injection would add.
class CTestIndicator : public CAlarmIndicator {
public:
    using CAlarmIndicator::CAlarmIndicator;
    void Switch(bool on)
    {
        m_bOn = on;
        m_pOwner->Execute();
    }
};

class AlarmModifiers : public ::testing::Test {
protected:
    // One transaction that must be accepted.
    void Transact(const std::function<void()>& writes)
    {
        manager.StartWrite(0);
        writes();
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }

    CParamManager manager{nullptr, nullptr};
    CRecordingUint8Driver uint8Driver{"uint8"};
    CRecordingArrayDriver arrayDriver{"array"};
    CRecordingArrayDriver multiDriver{"multi"};
    CBoolParameter enable{&manager, "Enable", nullptr, true};
    CUint8Parameter value{&manager, "Value", nullptr, 0x3C, 255, 0};
    CUint8ArrayParameter array{&manager, "Array", nullptr, 6, nullptr};
    CUint8MultiArrayParameter multi{&manager, "Multi", nullptr, 2, 3, nullptr};
    CUint8WithAlarmsExecutable uint8Exe{&value, &uint8Driver, nullptr};
    CUint8ArrayWithAlarmsExecutable arrayExe{&array, &arrayDriver, &enable};
    CUint8MultiArrayWithAlarmsExecutable multiExe{&multi, &multiDriver, &enable};
};

// Each modifier kind alone: active or not, at its position or not.
enum class EKind { Uint8Modifier, Uint8Inverter, ArrayModifier, ArrayInverter, MultiModifier, MultiInverter };

struct SModifyCase {
    const char* name;
    EKind kind;
    bool active;
    uint32_t row;     // the index for the array kinds
    uint32_t column;  // the multi-array kinds only
    uint8_t value;
    uint8_t expected;
};

TEST_F(AlarmModifiers, ModifyWhileActiveAndAtItsPositionOnly)
{
    const std::vector<SModifyCase> cases = {
        {"uint8 forcing active", EKind::Uint8Modifier, true, 0, 0, 0x3C, 0xAC},
        {"uint8 forcing inactive", EKind::Uint8Modifier, false, 0, 0, 0x3C, 0x3C},
        {"uint8 inverter active", EKind::Uint8Inverter, true, 0, 0, 0x3C, 0x33},
        {"uint8 inverter inactive", EKind::Uint8Inverter, false, 0, 0, 0x3C, 0x3C},
        {"array forcing at its index", EKind::ArrayModifier, true, 4, 0, 0x3C, 0xAC},
        {"array forcing at another index", EKind::ArrayModifier, true, 3, 0, 0x3C, 0x3C},
        {"array forcing inactive", EKind::ArrayModifier, false, 4, 0, 0x3C, 0x3C},
        {"array inverter at its index", EKind::ArrayInverter, true, 2, 0, 0x10, 0x11},
        {"array inverter at another index", EKind::ArrayInverter, true, 4, 0, 0x10, 0x10},
        {"array inverter inactive", EKind::ArrayInverter, false, 2, 0, 0x10, 0x10},
        {"multi forcing at its cell", EKind::MultiModifier, true, 1, 2, 0x3C, 0x35},
        {"multi forcing in its row only", EKind::MultiModifier, true, 1, 1, 0x3C, 0x3C},
        {"multi forcing in its column only", EKind::MultiModifier, true, 0, 2, 0x3C, 0x3C},
        {"multi forcing inactive", EKind::MultiModifier, false, 1, 2, 0x3C, 0x3C},
        {"multi inverter at its cell", EKind::MultiInverter, true, 0, 1, 0x3C, 0xC3},
        {"multi inverter at another cell", EKind::MultiInverter, true, 1, 0, 0x3C, 0x3C},
        {"multi inverter inactive", EKind::MultiInverter, false, 0, 1, 0x3C, 0x3C},
    };
    for (const SModifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t result = 0;
        switch (c.kind) {
        case EKind::Uint8Modifier: {
            CAlarmUint8Modifier m(&uint8Exe, 0xF0, 0xA0);
            m.SetActive(c.active);
            result = m.Modify(c.value);
            break;
        }
        case EKind::Uint8Inverter: {
            CAlarmUint8Inverter m(&uint8Exe, 0x0F);
            m.SetActive(c.active);
            result = m.Modify(c.value);
            break;
        }
        case EKind::ArrayModifier: {
            CAlarmArrayModifier m(&arrayExe, 4, 0xF0, 0xA0);
            m.SetActive(c.active);
            result = m.Modify(c.row, c.value);
            break;
        }
        case EKind::ArrayInverter: {
            CAlarmArrayInverter m(&arrayExe, 2, 0x01);
            m.SetActive(c.active);
            result = m.Modify(c.row, c.value);
            break;
        }
        case EKind::MultiModifier: {
            CAlarmMultiArrayModifier m(&multiExe, 1, 2, 0x0F, 0x05);
            m.SetActive(c.active);
            result = m.Modify(c.row, c.column, c.value);
            break;
        }
        case EKind::MultiInverter: {
            CAlarmMultiArrayInverter m(&multiExe, 0, 1, 0xFF);
            m.SetActive(c.active);
            result = m.Modify(c.row, c.column, c.value);
            break;
        }
        }
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(AlarmModifiers, ForcingSetsBitsOutsideItsMaskToo)
{
    CAlarmUint8Modifier m(&uint8Exe, 0x0F, 0x81);
    m.SetActive(true);
    EXPECT_EQ(m.Modify(0x3C), 0xB1);
}

// Modifiers of one executable, in registration order: what the executable writes.
struct SModifierSetup {
    bool inverter;
    uint8_t mask;
    uint8_t bits;
    bool active;
};

struct SOrderCase {
    const char* name;
    std::vector<SModifierSetup> modifiers;
    uint8_t expected;  // written for the value 0x0C
};

TEST_F(AlarmModifiers, ModifiersApplyInRegistrationOrder)
{
    const std::vector<SOrderCase> cases = {
        {"no modifiers write the value", {}, 0x0C},
        {"inactive modifiers write the value", {{false, 0xF0, 0xA0, false}, {true, 0xFF, 0, false}}, 0x0C},
        {"a later forcing overrides the bits under its mask",
         {{false, 0xF0, 0xA0, true}, {false, 0x30, 0x10, true}},
         0x9C},
        {"the same forcings the other way round", {{false, 0x30, 0x10, true}, {false, 0xF0, 0xA0, true}}, 0xAC},
        {"two inverters on the same bits cancel", {{true, 0x0F, 0, true}, {true, 0x0F, 0, true}}, 0x0C},
        {"one of two inverters active", {{true, 0x0F, 0, true}, {true, 0x0F, 0, false}}, 0x03},
        {"an inverter sees the forced value", {{false, 0xF0, 0xA0, true}, {true, 0x80, 0, true}}, 0x2C},
        {"a forcing after an inverter wins", {{true, 0x80, 0, true}, {false, 0xF0, 0xA0, true}}, 0xAC},
    };
    for (const SOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CUint8Modifier>> modifiers;
        for (const SModifierSetup& s : c.modifiers) {
            if (s.inverter)
                modifiers.push_back(std::make_unique<CAlarmUint8Inverter>(&uint8Exe, s.mask));
            else
                modifiers.push_back(std::make_unique<CAlarmUint8Modifier>(&uint8Exe, s.mask, s.bits));
            modifiers.back()->SetActive(s.active);
        }
        uint8Driver.sets.clear();
        Transact([&] { value.Write(0x0C, 0); });
        uint8Exe.Execute();  // a direct run, as an injection makes, writes the same
        value.Reset(0);      // back to 0x3C so the next case's write is a change
        const std::string hex = recording::Hex(c.expected, 2);
        EXPECT_EQ(uint8Driver.sets, (Sets{hex, hex}));
    }
}

// The bool executable with indicators: parameter value and indicator states.
struct SIndicatorCase {
    const char* name;
    bool parameter;
    bool firstOn;
    bool secondOn;
    const char* expected;
};

TEST_F(AlarmModifiers, BoolWithAlarmsWritesOffWhileAnyIndicatorIsOn)
{
    const std::vector<SIndicatorCase> cases = {
        {"on, no indicator on", true, false, false, "0x01"},    {"on, first indicator on", true, true, false, "0x00"},
        {"on, second indicator on", true, false, true, "0x00"}, {"on, both on", true, true, true, "0x00"},
        {"off, no indicator on", false, false, false, "0x00"},  {"off, an indicator on", false, true, false, "0x00"},
    };
    for (const SIndicatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBoolParameter output(&manager, "Output", nullptr, c.parameter);
        CRecordingUint8Driver driver("bool");
        CBoolWithAlarmsExecutable exe(&output, &driver, 1, 0);
        CTestIndicator first(&exe, 136);
        CTestIndicator second(&exe, 7);
        output.Reset(0);
        first.Switch(c.firstOn);
        second.Switch(c.secondOn);
        ASSERT_FALSE(driver.sets.empty());
        EXPECT_EQ(driver.sets.back(), c.expected);
    }
}

TEST_F(AlarmModifiers, IndicatorOnOffRestoresTheOutputAndUnregistersOnDestruction)
{
    CBoolParameter output(&manager, "Output", nullptr, false);
    CRecordingUint8Driver driver("bool");
    CBoolWithAlarmsExecutable exe(&output, &driver, 1, 0);
    EXPECT_STREQ(exe.getName(), "CBoolWithAlarmsExecutable");
    auto indicator = std::make_unique<CTestIndicator>(&exe, 136);
    EXPECT_EQ(indicator->getAlarmId(), 136);
    EXPECT_FALSE(indicator->IsOn());

    Transact([&] { output.Write(true, 0); });
    indicator->Switch(true);
    indicator->Switch(false);
    indicator->Switch(true);
    indicator.reset();  // an indicator gone while on no longer holds the output off
    exe.Execute();
    EXPECT_EQ(driver.sets, (Sets{"0x01", "0x00", "0x01", "0x00", "0x01"}));
}

TEST_F(AlarmModifiers, StoppingAnInjectionWritesTheConfiguredValuesAgain)
{
    Transact([&] {
        array.Write(4, 0x3C, 0);
        array.Write(2, 0x10, 0);
    });
    CAlarmArrayModifier force(&arrayExe, 4, 0xF0, 0xA0);
    CAlarmArrayInverter invert(&arrayExe, 2, 0x01);
    arrayDriver.sets.clear();

    force.SetActive(true);
    invert.SetActive(true);
    arrayExe.Execute();
    force.SetActive(false);
    invert.SetActive(false);
    arrayExe.Execute();
    EXPECT_EQ(arrayDriver.sets, (Sets{"[0]=0x00", "[1]=0x00", "[2]=0x11", "[3]=0x00", "[4]=0xAC", "[5]=0x00",
                                      "[0]=0x00", "[1]=0x00", "[2]=0x10", "[3]=0x00", "[4]=0x3C", "[5]=0x00"}));
}

TEST_F(AlarmModifiers, ActiveModifierIsReappliedOnParameterChange)
{
    CAlarmUint8Modifier force(&uint8Exe, 0x0F, 0x05);
    force.SetActive(true);
    Transact([&] { value.Write(0xA0, 0); });
    EXPECT_EQ(uint8Driver.sets, (Sets{"0xA5"}));
    EXPECT_EQ(value.Read(0), 0xA0);  // the setting itself stays untouched
}

TEST_F(AlarmModifiers, DisabledExecutablesWriteNothingEvenWhileModified)
{
    CAlarmArrayModifier arrayForce(&arrayExe, 1, 0xFF, 0x55);
    CAlarmMultiArrayModifier multiForce(&multiExe, 1, 0, 0xFF, 0x66);
    arrayForce.SetActive(true);
    multiForce.SetActive(true);
    Transact([&] {
        enable.Write(false, 0);
        array.Write(0, 7, 0);
        multi.Write(0, 0, 8, 0);
    });
    arrayExe.Execute();
    multiExe.Execute();
    EXPECT_TRUE(arrayDriver.sets.empty());
    EXPECT_TRUE(multiDriver.sets.empty());

    // Enabling alone re-runs both, modifiers applied.
    Transact([&] { enable.Write(true, 0); });
    EXPECT_EQ(arrayDriver.sets, (Sets{"[0]=0x07", "[1]=0x55", "[2]=0x00", "[3]=0x00", "[4]=0x00", "[5]=0x00"}));
    EXPECT_EQ(multiDriver.sets, (Sets{"[0]=0x08", "[1]=0x00", "[2]=0x00", "[3]=0x66", "[4]=0x00", "[5]=0x00"}));
}

TEST_F(AlarmModifiers, Uint8EnableGatesWritesAndModifiers)
{
    CBoolParameter gate(&manager, "Gate", nullptr, false);
    CRecordingUint8Driver driver("gated");
    CUint8WithAlarmsExecutable exe(&value, &driver, &gate);
    CAlarmUint8Inverter invert(&exe, 0xFF);
    invert.SetActive(true);
    Transact([&] { value.Write(0x0F, 0); });
    exe.Execute();
    EXPECT_TRUE(driver.sets.empty());
    Transact([&] { gate.Write(true, 0); });
    EXPECT_EQ(driver.sets, (Sets{"0xF0"}));
}

TEST_F(AlarmModifiers, WithoutModifiersTheyWriteWhatTheirBaseWrites)
{
    CRecordingArrayDriver plainArrayDriver("plain-array");
    CRecordingArrayDriver plainMultiDriver("plain-multi");
    CRecordingUint8Driver plainUint8Driver("plain-uint8");
    CUint8ArrayExecutable plainArray(&array, &plainArrayDriver);
    CUint8MultiArrayExecutable plainMulti(&multi, &plainMultiDriver, &enable);
    CUint8Executable plainUint8(&value, &plainUint8Driver);

    Transact([&] {
        value.Write(0x42, 0);
        for (uint32_t i = 0; i < 6; ++i)
            array.Write(i, static_cast<uint8_t>(0x20 + i), 0);
        for (uint32_t r = 0; r < 2; ++r) {
            for (uint32_t c = 0; c < 3; ++c)
                multi.Write(r, c, static_cast<uint8_t>(0x30 + 3 * r + c), 0);
        }
    });
    EXPECT_EQ(uint8Driver.sets, plainUint8Driver.sets);
    EXPECT_EQ(arrayDriver.sets, plainArrayDriver.sets);
    EXPECT_EQ(multiDriver.sets, plainMultiDriver.sets);
    EXPECT_EQ(multiDriver.sets, (Sets{"[0]=0x30", "[1]=0x31", "[2]=0x32", "[3]=0x33", "[4]=0x34", "[5]=0x35"}));
}

TEST_F(AlarmModifiers, DestroyedModifiersNoLongerApply)
{
    auto force = std::make_unique<CAlarmMultiArrayModifier>(&multiExe, 0, 0, 0xFF, 0x99);
    auto invert = std::make_unique<CAlarmMultiArrayInverter>(&multiExe, 0, 0, 0x01);
    force->SetActive(true);
    invert->SetActive(true);
    multiExe.Execute();
    force.reset();
    multiExe.Execute();
    invert.reset();
    multiExe.Execute();
    ASSERT_EQ(multiDriver.sets.size(), 18u);
    EXPECT_EQ(multiDriver.sets[0], "[0]=0x98");
    EXPECT_EQ(multiDriver.sets[6], "[0]=0x01");
    EXPECT_EQ(multiDriver.sets[12], "[0]=0x00");
}

// A direct run from an injection thread and the transaction's runs of the same
// executable never interleave their element writes.
TEST_F(AlarmModifiers, DirectRunsFromAnotherThreadDoNotInterleave)
{
    CAlarmArrayInverter invert(&arrayExe, 5, 0xFF);
    const int runs = 200;
    std::thread injector([&] {
        for (int i = 0; i < runs; ++i) {
            invert.SetActive(i % 2 == 0);
            arrayExe.Execute();
        }
    });
    for (int i = 0; i < runs; ++i)
        Transact([&] { array.Write(0, static_cast<uint8_t>(i + 1), 0); });
    injector.join();

    ASSERT_EQ(arrayDriver.sets.size(), static_cast<size_t>(2 * runs * 6));
    for (size_t k = 0; k < arrayDriver.sets.size(); ++k)
        ASSERT_EQ(arrayDriver.sets[k].substr(0, 4), "[" + std::to_string(k % 6) + "]=") << "entry " << k;
}

}  // namespace
