#include "module-ui/engine/BrennEngine.h"

#include <cstdio>

#include "engine/app/AppManager.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteServicePersistence.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "module-ui/engine/ModuleOptions.h"
#include "module-ui/engine/PowerOnStopped.h"

namespace {

constexpr int kEnginePriority = 1;

// Progress lines are read by whoever started the program, also through a pipe.
void progress(const char* text)
{
    std::puts(text);
    std::fflush(stdout);
}

void write8(CPort8* const* ports, int instance, uint8_t value)
{
    if (ports[instance] != nullptr)
        ports[instance]->Write(value);
}

void write32(CPort32* const* ports, int instance, uint32_t value)
{
    if (ports[instance] != nullptr)
        ports[instance]->Write(value);
}

// The measurement ADC of a port (slot 1 in the jitter mode: the second port's).
void configureAdc(int slot)
{
    if (ppDriverAdc[slot] != nullptr)
        ppDriverAdc[slot]->Configure();
}

// Writes made outside a parameter transaction leave with an end of batch.
void sendNow()
{
    if (pUsbArea != nullptr)
        pUsbArea->SendNow();
}

}  // namespace

CBrennEngine* engine = nullptr;

CBrennEngine::CBrennEngine(int instances) : CBrennEngine(instances, getUsbServerPort()) {}

CBrennEngine::CBrennEngine(int instances, unsigned short usbServerPort)
    : CThread(kEnginePriority), m_nInstances(instances == 2 ? 2 : 1), m_nRemotePort(0), m_dacTable{}
{
    AppManagerCtor(m_nInstances, usbServerPort);
    BuildBlocks(m_nInstances);
    // A result set loaded over the line comes back as the power-on load does.
    SetRemoteResultLoadStopped(BrennPowerOnStopped);
}

CBrennEngine::~CBrennEngine()
{
    // The bring-up uses this object and writes registers: it ends first.
    CThread::Stop(true);
    // Awaited: a line or a pass still running would write after the safe
    // state, and the process ends right after this.
    AppManagerStopThreads();
    for (int k = 0; k < m_nInstances; ++k)
        SafeState(k);
    sendNow();
    SetRemoteResultLoadStopped(nullptr);
    // No thread reaches a block any more.
    TearDownBlocks();
}

void CBrennEngine::SafeState(int k)
{
    write8(ppPortLedGreen, k, 1);
    write8(ppPortLedBalRx, k, 0);
    write8(ppPortLedBalTx, k, 0);
    write8(ppPortLedYellow, k, 1);

    write8(ppPortRxBalEn, k, 0);
    write8(ppPortRxPdh1AmpEn, k, 1);
    write8(ppPortRxPdhDiffEn, k, 1);
    write8(ppPortRxPdh2AmpEn, k, 1);
    write8(ppPortRxUnbalMute, k, 1);
    write8(ppPortTxBalEn, k, 0);
    write8(ppPortTxUnBalEn, k, 0);
    write8(ppPortTxDacEn, k, 0);
    write8(ppPortOc48RxOptPwr, k, 1);
    write8(ppPortOc48TxOptPwr, k, 1);
    write8(ppPortSfpTxDisable, k, 1);
}

void CBrennEngine::Run(void*)
{
    InitModule();
    std::function<void()> notice;
    {
        std::lock_guard<std::mutex> hold(m_noticeLock);
        notice = m_broughtUp;
    }
    if (notice)
        notice();
}

void CBrennEngine::SetBroughtUpNotice(std::function<void()> notice)
{
    std::lock_guard<std::mutex> hold(m_noticeLock);
    m_broughtUp = std::move(notice);
}

int CBrennEngine::InitModule()
{
    progress("Setup Start");
    for (int k = 0; k < m_nInstances; ++k)
        SetupSpartan(k);
    if (g_nTestMode == 3)
        SetupJitter();
    sendNow();

    for (int k = 0; k < m_nInstances && !Stopping(); ++k) {
        progress("Reset Parameters");
        if (ppParameterManager[k] != nullptr)
            ppParameterManager[k]->Reset(0);
        progress("Start Event queue");
        if (ppStatusEventQueue[k] != nullptr)
            ppStatusEventQueue[k]->Start(nullptr);
    }

    if (!Stopping()) {
        progress("Start Remote client");
        m_nRemotePort = BrennRemotePort();
        if (pRemoteClient != nullptr)
            pRemoteClient->Start(&m_nRemotePort);
    }

    for (int k = 0; k < m_nInstances && !Stopping(); ++k) {
        progress("Setup DAC");
        SetupDac(k);
        write8(ppPortTxDs1Err, k, 3);
        write8(ppPortTxE1Err, k, 3);
        // Size bits of the tributary pointers: TU-11 binary 11, TU-12 binary 10.
        write8(ppPortTxTu11SsBits, k, 3);
        write8(ppPortTxTu12SsBits, k, 2);
        sendNow();
    }

    for (int k = 0; k < m_nInstances && !Stopping(); ++k) {
        progress("Start clock");
        if (ppTimingManager[k] != nullptr)
            ppTimingManager[k]->Start(nullptr);
    }

    progress(Stopping() ? "Setup Stopped" : "Setup Complete");
    return 0;
}

void CBrennEngine::SetupSpartan(int k)
{
    // Raw start words of the transmit PLL, the DDS and the 5 V control chain.
    write32(ppPortPll, k, 0x200061);
    write32(ppPortPll, k, 0x27920);
    write32(ppPortPll, k, 0x404C02);
    write32(ppPortDDS, k, 0x2138);
    write32(ppPortDDS, k, 0x2038);
    write32(ppPortDDS, k, 0x4000);
    write32(ppPortDDS, k, 0x4800);
    write32(ppPort5vChain, k, 0x16A0);
    configureAdc(k);
    write8(ppPortLedGreen, k, 0);
}

void CBrennEngine::SetupJitter()
{
    // The jitter hardware sits on the second port's clock path (slot 1).
    write32(ppPortPll, 1, 0x200101);
    write32(ppPortPll, 1, 0x27920);
    write32(ppPortPll, 1, 0x40BF0E);
    write8(ppPortRxPdh2AmpEn, 0, 0);
    configureAdc(1);
    write8(ppPortJitGxbPowerDown, 0, 0);
    write8(ppPortJitGxbCalPowerDown, 0, 0);
    write8(ppPortJitGxbPllPowerDown, 0, 0);
    write8(ppPortExtClkPwmLevel, 0, 224);
}

bool CBrennEngine::CalDac(int instance)
{
    return BrennCalDac(instance, m_dacTable[instance], this);
}

void CBrennEngine::ReCalDac(int instance)
{
    BrennReCalDac(instance, m_dacTable[instance]);
}
