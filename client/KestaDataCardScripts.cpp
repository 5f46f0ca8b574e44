// The data card's pppd peer and chat scripts (the rows of
// KestaDialUpScripts.def).
#include "base/qofs.h"
#include "base/qolog.h"
#include "base/qosave.h"
#include "client/KestaClient.h"
#include "client/KestaDataCardState.h"
#include "client/KestaNetClient.h"
#include "store/KestaIpRecords.h"

#include <cstring>
#include <string>

namespace {

enum class EFile { PEER, CHAT };
enum class EKind { TEXT, LOG, CONNECT, PORT, USER, PASSWORD, APN, CARRIER_APN };

struct SRow {
    int32_t type;
    EFile file;
    EKind kind;
    const char* text;
};

constexpr SRow kRows[] = {
#define KESTA_DIALUP_ROW(type, file, kind, text) {type, EFile::file, EKind::kind, text},
#include "client/KestaDialUpScripts.def"
#undef KESTA_DIALUP_ROW
};

// A text that can stand between quotation marks of a script line (whole
// within the line's room).
bool quotable(const std::string& text)
{
    if (text.size() >= 256)
        return false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\')
            return false;
    }
    return true;
}

// The dial-up setup of port 1005 when its client dials up.
const stIPC_DialUp_setup* dialUpSetup()
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(1005) : nullptr;
    CKestaProfile_NetSetup* setup = net && net->isInDialUpMode() ? net->getStoreOBJ_NetSetup() : nullptr;
    return setup ? setup->getPtr_DialUp() : nullptr;
}

std::string lineOf(const SRow& row, const stIPC_DialUp_setup& setup, const char* chatPath, const char* logPath)
{
    char line[512];
    switch (row.kind) {
    case EKind::TEXT: return row.text;
    case EKind::LOG: std::snprintf(line, sizeof line, row.text, logPath); break;
    case EKind::CONNECT: std::snprintf(line, sizeof line, row.text, chatPath); break;
    case EKind::PORT: std::snprintf(line, sizeof line, row.text, getDcardWexaPortsInfo()); break;
    case EKind::USER: std::snprintf(line, sizeof line, row.text, setup.username().c_str()); break;
    case EKind::PASSWORD: std::snprintf(line, sizeof line, row.text, setup.password().c_str()); break;
    case EKind::APN: std::snprintf(line, sizeof line, row.text, setup.apn().c_str()); break;
    case EKind::CARRIER_APN: std::snprintf(line, sizeof line, row.text, g_stDataCardSetting.type3Apn); break;
    }
    return line;
}

int saveScript(const char* path, const std::string& text, mode_t mode)
{
    if (qo_mkdir_parent(path, 0755) != 0)
        return -1;
    return qo_save_file(path, text.data(), text.size(), mode);
}

}  // namespace

int qospec_datagps_gendialup(const int32_t* status, const char* peerPath, const char* chatPath, const char* logPath)
{
    // A detection under way on the worker finishes first.
    const std::lock_guard<std::mutex> lock(datacard::guard());
    stKesta_datacard_state& s = datacard::state();
    // pppd takes the modem from here on.
    datacard::closePort();
    s.dialUp = 1;
    const stIPC_DialUp_setup* setup = dialUpSetup();
    if (!setup)
        return 1;
    const bool valid = quotable(setup->apn()) && quotable(setup->username()) && quotable(setup->password()) &&
                       quotable(g_stDataCardSetting.type3Apn);
    if (!valid) {
        quorlog(0, "dial-up setup refused: a quotation mark, backslash or control character in it!");
        return 1;
    }
    const int32_t type = status ? status[0] : 0;
    quorlog(datacard::level() > 1 ? datacard::level() : -1, "usbFlag wexaFlag are %d %d", type == 1, type == 2);
    if (type == 2) {
        std::printf("datacard: dial-up scripts for the Option card\n");
        std::fflush(stdout);
    }
    std::string peer, chat;
    for (const SRow& row : kRows)
        if (row.type == type)
            (row.file == EFile::PEER ? peer : chat) += lineOf(row, *setup, chatPath, logPath) + "\n";
    if (peer.empty())
        return 0;
    // The peer file holds the user name and password.
    if (saveScript(peerPath, peer, 0600) != 0 || saveScript(chatPath, chat, 0644) != 0) {
        quorlog(0, "dial-up scripts not written!");
        return -1;
    }
    return 0;
}
