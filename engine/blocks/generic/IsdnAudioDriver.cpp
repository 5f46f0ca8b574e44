#include "engine/blocks/generic/IsdnAudioDriver.h"

#include <cstdio>

namespace {

const unsigned long kDrainPollMs = 10;
const int kMinFreeFragments = 3;

}  // namespace

const char* const CIsdnAudioDriver::kDefaultPath = "/dev/audio";

CIsdnAudioDriver::CIsdnAudioDriver(const std::string& path)
    : CIsdnAudioDriver(std::unique_ptr<CAudioDevice>(new COssAudioDevice()), path)
{
}

CIsdnAudioDriver::CIsdnAudioDriver(std::unique_ptr<CAudioDevice> device, const std::string& path)
    : m_pDevice(std::move(device)), m_path(path), m_nReaders(0), m_nWriters(0)
{
}

CIsdnAudioDriver::~CIsdnAudioDriver()
{
    if (m_pDevice)
        m_pDevice->Close();
}

void CIsdnAudioDriver::Initialise(bool input, bool aLaw)
{
    COSMutexGuard guard(m_mutex);
    if (!m_pDevice->IsOpen() && !m_pDevice->Open(m_path.c_str())) {
        // No sound device: the voice channel cannot be heard, the rest runs on.
        std::printf("open of %s failed\n", m_path.c_str());
        return;
    }
    if (!m_pDevice->Configure(aLaw)) {
        std::printf("open of %s failed\n", m_path.c_str());
        if (m_nReaders == 0 && m_nWriters == 0)
            m_pDevice->Close();
        return;
    }
    if (input) {
        m_nReaders++;
        return;
    }
    m_nWriters++;
    while (!m_pDevice->OutputEmpty())
        CThread::Sleep(kDrainPollMs);
}

bool CIsdnAudioDriver::Write(const uint8_t* buffer, uint32_t length)
{
    COSMutexGuard guard(m_mutex);
    if (m_nWriters == 0)
        return false;
    if (m_pDevice->FreeOutputFragments() < kMinFreeFragments) {
        std::printf("CIsdnAudioDriver overrun\n");
        return false;
    }
    return m_pDevice->Write(buffer, length);
}

void CIsdnAudioDriver::Shutdown(bool input)
{
    COSMutexGuard guard(m_mutex);
    uint32_t& users = input ? m_nReaders : m_nWriters;
    if (users > 0)
        users--;
    if (m_nReaders == 0 && m_nWriters == 0 && m_pDevice->IsOpen()) {
        std::printf("Closing\n");
        m_pDevice->Close();
    }
}
