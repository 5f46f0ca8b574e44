// The loop cable between the transmit outputs and the receive inputs.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

std::string loopCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    if (call.Argc() == 0)
        return call.Ok(describeLoopMode(m.Loop()));
    CLoopMode mode;
    if (!parseLoopMode({call.Words().begin() + 1, call.Words().end()}, &mode))
        return call.Usage(", SET 0 or 1");
    m.SetLoop(mode);
    return call.Ok(describeLoopMode(mode));
}

}  // namespace usbsim
