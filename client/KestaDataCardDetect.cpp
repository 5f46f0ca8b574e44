// The data card's detection: the USB device by its sysfs texts, the card
// type, its AT command port, and the signal poll.
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaDataCardState.h"
#include "client/KestaNetClient.h"
#include "store/KestaIpRecords.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unistd.h>

using datacard::rooted;
using datacard::state;

namespace {

// The first line of a file, at most max characters, line ends removed;
// empty when the file is missing.
std::string firstLine(const std::string& path, int max)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return {};
    char line[128] = {};
    if (!std::fgets(line, max + 1 < static_cast<int>(sizeof line) ? max + 1 : sizeof line, f))
        line[0] = '\0';
    std::fclose(f);
    line[std::strcspn(line, "\r\n")] = '\0';
    return line;
}

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// The first USB device directory with a manufacturer file, empty for none.
std::string findDevice()
{
    const std::string base = rooted("/sys/bus/usb/devices/1-1");
    if (exists(base + "/manufacturer"))
        return base;
    for (int i = 0; i <= 9; ++i) {
        const std::string dir = base + "." + std::to_string(i);
        if (exists(dir + "/manufacturer"))
            return dir;
        for (int j = 0; j <= 9; ++j) {
            const std::string sub = dir + "." + std::to_string(j);
            if (exists(sub + "/manufacturer"))
                return sub;
        }
    }
    return {};
}

void loadSierra()
{
    stKesta_datacard_state& s = state();
    if (s.sierraLoaded)
        return;
    const char* args[] = {g_stDataCardSetting.sierraModule, nullptr};
    datacard::runTool(g_stDataCardSetting.insmodTool, args);
    s.sierraLoaded = 1;
}

bool portFree()
{
    return state().atPort < 0 && !state().dialUp;
}

void openPort(int type, const char* device, int afterMs)
{
    if (initCMDPort(type, rooted(device).c_str()) == 0) {
        state().portReady = 1;
        datacard::publish();
        if (afterMs)
            datacard::sleepMs(afterMs);
    }
}

}  // namespace

FILE* qospec_usb_openmanuf(const char* dir)
{
    return dir ? std::fopen((std::string(dir) + "/manufacturer").c_str(), "r") : nullptr;
}

int qospec_ozerocdoff(const char* dir)
{
    const char* mountArgs[] = {"-t", "usbfs", "none", "/proc/bus/usb", nullptr};
    datacard::runTool(g_stDataCardSetting.mountTool, mountArgs);
    const std::string id = firstLine(std::string(dir) + "/idProduct", 62);
    // Only a product id goes to the tool.
    const bool hex = !id.empty() && id.size() <= 4 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c));
    });
    if (!hex) {
        if (!id.empty())
            quorlog(0, "bad product id, mode switch not run!");
        return 0;
    }
    const std::string option = "0x" + id;
    const char* args[] = {"-i", option.c_str(), nullptr};
    datacard::runTool(g_stDataCardSetting.modeSwitchTool, args);
    return 0;
}

int getDcardWexaPortsInfo()
{
    for (int i = 0; i <= 5; ++i) {
        const std::string type =
            firstLine(rooted(("/sys/class/tty/ttyHS" + std::to_string(i) + "/hsotype").c_str()), 19);
        if (type.find("Modem") != std::string::npos)
            return i;
    }
    return 0;
}

namespace datacard {

// A dial-up of port 1005 that is over gives the modem back.
bool dialUpOver()
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1005) : nullptr;
    CKestaResult_NetStat* status = net && net->isInDialUpMode() ? net->getStoreOBJ_NetStat() : nullptr;
    if (!status)
        return false;
    const stIPC_DialUp_result* dialup = status->getPtr_DialUp();
    return dialup->allstep() != KESTA_STEP_PASS && dialup->allstep() != KESTA_STEP_INPROGRESS &&
           dialup->switchon() == 0;
}

int detect(int32_t* status, bool dialUpOver)
{
    const std::lock_guard<std::mutex> lock(guard());
    stKesta_datacard_state& s = state();
    std::memset(status, 0, sizeof(int32_t) * KESTA_DCARD_STATUS_WORDS);
    const std::string device = findDevice();
    FILE* manufacturerFile = device.empty() ? nullptr : qospec_usb_openmanuf(device.c_str());
    char text[100] = {};
    if (manufacturerFile && std::fgets(text, 99, manufacturerFile))
        text[std::strcspn(text, "\n")] = '\0';
    const std::string manufacturer = text;
    int type = 0;
    if (manufacturer.find("Sierra") != std::string::npos) {
        if (s.cardType == 0)
            loadSierra();
        const std::string product = firstLine(device + "/product", 99);
        if (product.find("USB 308") != std::string::npos)
            type = exists(rooted("//dev//sda")) ? 3 : 0;
        else if (product.find("USB 598") != std::string::npos)
            type = 1;
    }
    if (dialUpOver)
        s.dialUp = 0;
    const bool beceem = manufacturer.find("Beceem") != std::string::npos;
    if (type == 3) {
        std::printf("datacard: Sierra USB 308 detected\n");
        if (portFree()) {
            datacard::sleepMs(2000);
            openPort(3, "/dev/ttyUSB2", 2000);
        }
        status[0] = 3;
        status[1] = 1;
    } else if (beceem || type == 1) {
        if (portFree()) {
            if (beceem)
                loadSierra();
            datacard::sleepMs(2000);
            openPort(1, "/dev/ttyUSB0", 0);
        }
        type = 1;
        status[0] = status[1] = 1;
    } else if (manufacturer.find("Option") != std::string::npos) {
        if (portFree()) {
            qospec_ozerocdoff(device.c_str());
            datacard::sleepMs(2000);
            const std::string port = "/dev/ttyHS" + std::to_string(getDcardWexaPortsInfo());
            openPort(2, port.c_str(), 0);
        }
        type = 2;
        status[0] = 2;
        status[1] = 1;
    }
    if (type != 0) {
        s.cardType = type;
        if (s.dialUp) {
            datacard::closePort();
        } else if (getSignalInfo(type) == 0) {
            s.failures = 0;
        } else if (++s.failures >= 2) {
            std::printf("NO RESPONSE: CLOSE PORT\n");
            datacard::closePort();
            s.cardType = s.dialUp = 0;
            status[0] = status[1] = 0;
            type = 0;
        }
    } else {
        datacard::closePort();
        if ((s.cardType == 1 || s.cardType == 3) && s.sierraLoaded) {
            const char* args[] = {"sierra", nullptr};
            datacard::runTool(g_stDataCardSetting.rmmodTool, args);
            s.sierraLoaded = 0;
        }
        s.cardType = s.dialUp = 0;
        status[0] = status[1] = 0;
    }
    if (manufacturerFile)
        std::fclose(manufacturerFile);
    std::fflush(stdout);
    publish();
    return type;
}

}  // namespace datacard

int qospec_datagps_detect(int32_t* status)
{
    return datacard::detect(status, datacard::dialUpOver());
}
