// A server that stays connected and falls silent, as a hung one does: the
// link's waits end within its bound and the link is then lost as a closed
// one is, and what a thread sent into the lost link is counted for it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"

using hwtest::Captured;

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

const Ms kBound(CUsbArea::kLinkTimeoutMs);
// Room for a loaded machine above the bound.
const Ms kLate = kBound + Ms(9000);

// A loopback listener that never accepts: connections wait in its backlog,
// and once the kernel's buffers are full their sends block.
class CDeafListener {
public:
    CDeafListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 4) == 0 && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~CDeafListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDeafListener(const CDeafListener&) = delete;
    CDeafListener& operator=(const CDeafListener&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

std::unique_ptr<CUsbArea> Connected(uint16_t port)
{
    std::unique_ptr<CUsbArea> usb;
    Captured([&] { usb = std::make_unique<CUsbArea>("", port); });
    return usb;
}

TEST(UsbLinkBound, ASilentServerEndsTheReadInTheBoundAndTheLinkIsLost)
{
    hwtest::SilentServer silent;
    std::unique_ptr<CUsbArea> usb = Connected(silent.Port());
    ASSERT_TRUE(usb->IsConnected());
    uint8_t value = 1;
    const Clock::time_point start = Clock::now();
    const std::string out = Captured([&] {
        usb->Lock();
        usb->PreRead(0x10);
        usb->PreRead(0x11);
        usb->ReadNow();
        value = usb->Gather(0x10) | usb->Gather(0x11);
        usb->UnLock();
    });
    const Ms took = std::chrono::duration_cast<Ms>(Clock::now() - start);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(usb->IsLinkLost());
    EXPECT_GE(took, kBound / 2);
    EXPECT_LT(took, kLate);
    EXPECT_EQ(out, "USB server sent no reply for " + std::to_string(CUsbArea::kLinkTimeoutMs) + " ms: link lost\n");

    // From then on nothing waits: a direct command and a read come back at once.
    const Clock::time_point later = Clock::now();
    EXPECT_FALSE(usb->LockCalibration());
    usb->Lock();
    usb->PreRead(0x10);
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x10), 0);
    usb->UnLock();
    EXPECT_LT(Clock::now() - later, kBound / 2);
    Captured([&] { usb.reset(); });
}

TEST(UsbLinkBound, AServerThatTakesNoBytesEndsTheSendInTheBound)
{
    CDeafListener deaf;
    ASSERT_NE(deaf.Port(), 0);
    std::unique_ptr<CUsbArea> usb = Connected(deaf.Port());
    ASSERT_TRUE(usb->IsConnected());
    // Far more than the kernel buffers between the two ends hold.
    const std::vector<uint8_t> chunk(1 << 16, 0x87);
    std::string out;
    size_t sent = 0;
    const Clock::time_point start = Clock::now();
    while (!usb->IsLinkLost() && sent < (size_t(256) << 20)) {
        out += Captured([&] { usb->SendData(static_cast<int>(chunk.size()), chunk.data()); });
        sent += chunk.size();
    }
    EXPECT_TRUE(usb->IsLinkLost()) << sent << " bytes taken";
    EXPECT_LT(Clock::now() - start, kLate);
    EXPECT_EQ(out, "USB server took no byte for " + std::to_string(CUsbArea::kLinkTimeoutMs) + " ms: link lost\n");
    Captured([&] { usb.reset(); });
}

TEST(UsbLinkBound, OnlyBatchesDroppedOnALostLinkAreCountedForTheirThread)
{
    hwtest::SilentServer silent;
    std::unique_ptr<CUsbArea> usb = Connected(silent.Port());
    ASSERT_TRUE(usb->IsConnected());
    const uint64_t before = CUsbArea::DroppedByThisThread();
    usb->Write(0x10, 1);
    usb->SendNow();
    EXPECT_EQ(CUsbArea::DroppedByThisThread(), before) << "a live link takes the batch";
    ASSERT_TRUE(silent.WaitBytes(5));
    silent.Close();
    usb->Lock();
    usb->PreRead(0x10);
    usb->ReadNow();
    usb->Gather(0x10);
    usb->UnLock();
    ASSERT_TRUE(usb->IsLinkLost());

    const uint64_t lost = CUsbArea::DroppedByThisThread();
    usb->SendNow();
    EXPECT_EQ(CUsbArea::DroppedByThisThread(), lost) << "an empty batch sends nothing";
    usb->Write(0x10, 2);
    usb->SendNow();
    EXPECT_EQ(CUsbArea::DroppedByThisThread(), lost + 1);
    // Another thread's drops are its own.
    std::thread other([&] {
        usb->Write(0x11, 3);
        usb->SendNow();
    });
    other.join();
    EXPECT_EQ(CUsbArea::DroppedByThisThread(), lost + 1);
    Captured([&] { usb.reset(); });

    // Without any server (no link was ever up) nothing is a loss.
    std::unique_ptr<CUsbArea> none = Connected(hwtest::UnusedPort());
    const uint64_t sink = CUsbArea::DroppedByThisThread();
    none->Write(0x10, 1);
    none->SendNow();
    EXPECT_EQ(CUsbArea::DroppedByThisThread(), sink);
    Captured([&] { none.reset(); });
}

}  // namespace
