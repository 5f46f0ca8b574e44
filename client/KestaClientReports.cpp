// CKestaClient: the reports the frame routes to the root, and the power
// questions of the shell.
#include "client/KestaClient.h"

#include "base/qolog.h"
#include "base/qoproc.h"
#include "store/StoreWire.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kStatusSize = 216;
constexpr int kPowerSize = 36;
constexpr int kChassisWordSize = 4;
constexpr int kClockSourcesSize = 28;

// Battery left in percent of its capacity, in 64 bits: remain * 100 does
// not fit 32 bits for a large capacity.
int64_t batteryRatio(const stIPC_powerstat_status& power)
{
    return static_cast<int64_t>(power.remain_capacity()) * 100 / power.full_capacity();
}

bool onBattery(const stIPC_powerstat_status& power)
{
    return power.ac_present() == 0 && power.battery_present() != 0;
}

// The battery's ratio while the unit runs on it with readings that make
// one; -1 otherwise.
int64_t runningRatio(const stIPC_powerstat_status* status)
{
    if (!status || !onBattery(*status) || status->full_capacity() < 1)
        return -1;
    if (status->remain_capacity() < 0) {
        quorlog(0, "battery remain(value=%d) is not valid!", status->remain_capacity());
        return -1;
    }
    return batteryRatio(*status);
}

}  // namespace

int CKestaClient::addDataReport(int, int type, const void* data, int size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    if (!p || !m_pGlobalStatus)
        return 0;
    switch (type) {
    case 20000: {
        if (size < kStatusSize)
            break;
        stIPC_powerstat_status power;
        std::memcpy(power.data(), p + 52, stIPC_powerstat_status::kSize);
        m_pGlobalStatus->seconds = qostore_get32(p);
        m_pGlobalStatus->word1 = qostore_get32(p + 4);
        for (int i = 0; i < 11; ++i)
            m_pGlobalStatus->clock[i] = qostore_get32(p + 8 + 4 * i);
        for (int i = 0; i < 24; ++i)
            m_pGlobalStatus->lumospec[i] = qostore_get32(p + 88 + 4 * i);
        onPowerReport(power);
        break;
    }
    case 20003: {
        if (size < kPowerSize)
            break;
        stIPC_powerstat_status power;
        std::memcpy(power.data(), p, stIPC_powerstat_status::kSize);
        onPowerReport(power);
        break;
    }
    case 20006:
        if (size >= kChassisWordSize)
            m_pGlobalStatus->lumospec[2] = qostore_get32(p);
        break;
    case 20085: {
        stKesta_global_lumospec* chassis = size >= kClockSourcesSize ? getGlobalSetting_lumospec() : nullptr;
        if (!chassis)
            break;
        const int32_t slot = qostore_get32(p);
        for (int i = 0; i < KESTA_CLOCK_SLOTS; ++i) {
            if (slot >= 0 && slot != i)
                continue;
            const int32_t source = qostore_get32(p + 4 + 4 * i);
            if (source < KESTA_CLOCK_TCXO || source > KESTA_CLOCK_ATOMIC_10M) {
                quorlog(0, "board(index=%d)'s clock source %d refused: not a source of the chassis", i, source);
                continue;
            }
            chassis->clock_source[i] = source;
            quorlog(1, "board(index=%d)'s clock source changed to %d!", i, source);
        }
        break;
    }
    default: break;
    }
    return 0;
}

void CKestaClient::onPowerReport(const stIPC_powerstat_status& power)
{
    const bool plugged = power.ac_present() != m_pGlobalStatus->power.ac_present();
    m_pGlobalStatus->power = power;
    if (!plugged)
        return;
    if (stKesta_global_setting* settings = getGlobalSetting()) {
        qo_timeval now{0, 0};
        qo_get_clock(&now);
        settings->lastinput_sec = now.tv_sec;
        settings->lastinput_usec = now.tv_usec;
    }
    quorlog(2, "emulate a input event on AC on/off!");
}

int CKestaClient::isPower_OnAC()
{
    return m_pGlobalStatus && onBattery(m_pGlobalStatus->power) ? 0 : 1;
}

int CKestaClient::isPower_LowBattery()
{
    const int64_t ratio = runningRatio(m_pGlobalStatus ? &m_pGlobalStatus->power : nullptr);
    return ratio >= 0 && ratio <= getPower_RatioLow() ? 1 : 0;
}

int CKestaClient::isPower_ShortPower()
{
    const int64_t ratio = runningRatio(m_pGlobalStatus ? &m_pGlobalStatus->power : nullptr);
    if (ratio < 0 || ratio > getPower_RatioShort())
        return 0;
    quorlog(1, "power shortage(ratio=%d): remain=%d, full=%d!", static_cast<int>(ratio),
            m_pGlobalStatus->power.remain_capacity(), m_pGlobalStatus->power.full_capacity());
    return 1;
}

// clang-format off
int CKestaClient::isPower_FPGAAllOff() { return 0; }
int CKestaClient::isPower_ModulesOff() { return 0; }
int CKestaClient::getPower_RatioLow() { return g_iPowerRatioLow; }
int CKestaClient::getPower_RatioShort() { return g_iPowerRatioShort; }
// clang-format on
