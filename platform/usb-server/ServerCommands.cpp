// The server's own state: its status, the calibration answer, the client
// connection and the operation log.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

// Builds one line of key=value fields, each fetched in turn from the server or the module. Only a
// negative image number reads as none, so image 0 still shows as 0.
std::string statusCommand(CControlCall& call)
{
    CUsbServer& server = call.Server();
    CModuleModel& m = call.Module();
    const auto t = m.TickValues();
    const int image = m.FpgaImage();
    std::string s = "connected=" + std::string(server.Connected() ? "1" : "0");
    s += " frozen=" + std::string(server.Frozen() ? "1" : "0");
    s += " tick=" + hexByte(t[0]) + "," + hexByte(t[1]);
    s += " fpga=" + (image < 0 ? std::string("none") : std::to_string(image));
    s += " calibration=" + std::string(m.CalibrationHeld() ? "held" : "free");
    s += " errors=" + std::to_string(server.Log().Errors());
    s += " serial=" + server.SerialNumber();  // last: the text may hold spaces
    return call.Ok(s);
}

// Both words set the refusal flag outright rather than toggle it. A missing, extra or other word
// gets the usage reply and leaves the flag alone.
std::string calibrationCommand(CControlCall& call)
{
    const auto& w = call.Words();
    if (call.Argc() == 1 && (w[1] == "grant" || w[1] == "refuse")) {
        call.Module().SetCalibrationRefused(w[1] == "refuse");
        return call.Ok();
    }
    return call.Usage();
}

// Replies 1 once the serving thread has let go of the connection, as Drop waits for that, and 0
// when no client was connected.
std::string dropCommand(CControlCall& call)
{
    return call.Ok(call.Server().Drop() ? "1" : "0");
}

std::string logCommand(CControlCall& call)
{
    COperationLog& log = call.Server().Log();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    if (argc == 1 && w[1] == "clear") {
        log.Clear();
        return call.Ok();
    }
    // "log times": each entry with the milliseconds since the log was made.
    const bool times = argc >= 1 && w[1] == "times";
    // Index of the optional start number: "log 5" has it in w[1], "log times 5" in w[2]. For "log
    // times" alone argc is 1 and first is 2, so nothing is parsed and from stays 0.
    const size_t first = times ? 2 : 1;
    uint32_t from = 0;
    if (argc > first || (argc == first && !parseNumber(w[first], 0xFFFFFFFFu, &from)))
        return call.Usage();
    for (const CLogEntry& e : log.Entries(from))
        call.Data(std::to_string(e.seq) + " " + (times ? e.TimedText() : e.Text()));
    return call.Ok(std::to_string(log.NextSeq()));
}

}  // namespace usbsim
