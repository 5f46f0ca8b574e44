#include "platform/usb-server/ControlCommand.h"

#include "platform/usb-server/Captures.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

CControlCall::CControlCall(CUsbServer& server, const std::vector<std::string>& words, const std::string& line,
                           const char* usage)
    : server_(server), words_(words), line_(line), usage_(usage)
{
}

bool CControlCall::ReadSet()
{
    uint32_t set = 0;
    if (words_.size() < 2 || !parseNumber(words_[1], kCaptureSets - 1, &set))
        return false;
    set_ = static_cast<int>(set);
    return true;
}

bool CControlCall::BytesOrText(size_t first, std::vector<uint8_t>* bytes) const
{
    if (words_.size() <= first)
        return false;
    const size_t open = line_.find('"');
    if (open == std::string::npos) {
        std::string bad;
        return parseBytes(words_, first, bytes, &bad);
    }
    const size_t close = line_.rfind('"');
    if (close == open || words_[first][0] != '"')
        return false;
    bytes->assign(line_.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                  line_.begin() + static_cast<std::ptrdiff_t>(close));
    return true;
}

CModuleModel& CControlCall::Module() const
{
    return server_.Module();
}

std::string CControlCall::Ok(const std::string& values) const
{
    return data_ + (values.empty() ? "ok\n" : "ok " + values + "\n");
}

std::string CControlCall::Fail(const std::string& why) const
{
    return data_ + "fail " + why + "\n";
}

std::string CControlCall::Usage(const std::string& limits) const
{
    return Fail("usage: " + std::string(usage_) + limits);
}

std::string CControlCall::Unknown() const
{
    return Fail("unknown command: " + line_);
}

uint32_t readValue(CModuleModel& module, uint16_t address, size_t width)
{
    std::vector<uint8_t> bytes;
    module.GetRead(address, width, &bytes);
    uint32_t v = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return v;
}

void writeValue(CModuleModel& module, uint16_t address, size_t width, uint32_t value)
{
    std::vector<uint8_t> bytes(width);
    for (size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    module.SetRead(address, bytes);
}

void writeBit(CModuleModel& module, uint16_t address, uint8_t bit, bool value)
{
    const uint32_t others = readValue(module, address, 1) & ~(1u << bit);
    writeValue(module, address, 1, others | static_cast<uint32_t>(value) << bit);
}

}  // namespace usbsim
