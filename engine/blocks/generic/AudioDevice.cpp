/*
 * Plays companded audio through an OSS sound device. Open comes first, then Configure sets duplex,
 * fragments, format, channels and speed, stopping at the first refusal. After that a caller can
 * check for free fragments, write samples and ask whether the output has drained. The object owns
 * the descriptor and closes it when destroyed.
 */
#include "engine/blocks/generic/AudioDevice.h"

#include "base/qoio.h"

#include <fcntl.h>
#include <linux/soundcard.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Fragments of 2^9 = 512 bytes, as many as the device allows.
const int kFragmentSetting = 0x7FFF0009;

}  // namespace

COssAudioDevice::~COssAudioDevice()
{
    Close();
}

bool COssAudioDevice::Open(const char* path)
{
    // A device already open is kept, even if another path is given.
    if (m_nFd >= 0)
        return true;
    m_nFd = ::open(path, O_RDWR | O_CLOEXEC);
    return m_nFd >= 0;
}

void COssAudioDevice::Close()
{
    if (m_nFd >= 0) {
        ::close(m_nFd);
        // Marks the device closed, so a second Close does nothing.
        m_nFd = -1;
    }
}

bool COssAudioDevice::Configure(bool aLaw)
{
    if (m_nFd < 0)
        return false;
    int fragment = kFragmentSetting;
    int format = aLaw ? AFMT_A_LAW : AFMT_MU_LAW;
    int channels = 1;
    // At one byte per sample, a 512-byte fragment lasts 64 ms.
    int speed = 8000;
    // Duplex first: some drivers accept it only before any other setting.
    if (::ioctl(m_nFd, SNDCTL_DSP_SETDUPLEX, 0) < 0)
        return false;
    if (::ioctl(m_nFd, SNDCTL_DSP_SETFRAGMENT, &fragment) < 0)
        return false;
    if (::ioctl(m_nFd, SNDCTL_DSP_SETFMT, &format) < 0)
        return false;
    if (::ioctl(m_nFd, SNDCTL_DSP_CHANNELS, &channels) < 0)
        return false;
    return ::ioctl(m_nFd, SNDCTL_DSP_SPEED, &speed) >= 0;
}

bool COssAudioDevice::OutputEmpty()
{
    if (m_nFd < 0)
        return true;
    int delay = 0;
    // A failed query counts as drained, so a caller waiting for silence is not held up.
    if (::ioctl(m_nFd, SNDCTL_DSP_GETODELAY, &delay) < 0)
        return true;
    return delay <= 0;
}

int COssAudioDevice::FreeOutputFragments()
{
    if (m_nFd < 0)
        return 0;
    audio_buf_info info{};
    // Here failure means no room, so a caller that checks first holds back its data.
    if (::ioctl(m_nFd, SNDCTL_DSP_GETOSPACE, &info) < 0)
        return 0;
    return info.fragments;
}

bool COssAudioDevice::Write(const uint8_t* buffer, uint32_t length)
{
    return m_nFd >= 0 && qo_write_all(m_nFd, buffer, length);
}
