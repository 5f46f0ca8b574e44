#include "client/LumoBoardRes.h"

#include "base/kestacfg.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SBoardKind {
    int type;
    const char* modstr;
};
const SBoardKind kKinds[] = {{1, "40g"},   {2, "40ge"}, {3, "10g"},   {4, "2g5"}, {5, "1ge"},
                             {6, "100ge"}, {7, "16g"},  {8, "combo"}, {9, "osa"}};

// Letters 3 and 4 of the serial, in the order they are compared.
const struct {
    const char* code;
    int type;
} kSerialCodes[] = {{"UX", 1}, {"UM", 2}, {"UP", 7}, {"UK", 3}, {"UJ", 4},
                    {"UL", 5}, {"UH", 6}, {"UO", 8}, {"UQ", 8}, {"UE", 9}};

const struct {
    int bus, port, subport;
} kUsbPaths[LUMO_BOARD_NUMBER] = {{1, 1, 2}, {1, 5, -1}, {1, 1, 3}, {1, 3, -1}, {1, 1, 4}, {1, 1, 1}};

bool isDir(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

// "<root>/sys/bus/usb/devices/B-P[.S]" of a slot.
bool usbDir(int slot, char* out, size_t size)
{
    int bus = 0, port = 0, sub = 0;
    if (lumo_boardres_ind2usbpath(slot, &bus, &port, &sub) != 0)
        return false;
    if (sub < 0)
        std::snprintf(out, size, "%s/sys/bus/usb/devices/%d-%d", kesta_fakeroot, bus, port);
    else
        std::snprintf(out, size, "%s/sys/bus/usb/devices/%d-%d.%d", kesta_fakeroot, bus, port, sub);
    return true;
}

}  // namespace

uint32_t lumo_res_get32(const void* base, int offset)
{
    const unsigned char* p = static_cast<const unsigned char*>(base) + offset;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void lumo_res_put32(void* base, int offset, uint32_t value)
{
    unsigned char* p = static_cast<unsigned char*>(base) + offset;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint16_t lumo_res_get16(const void* base, int offset)
{
    const unsigned char* p = static_cast<const unsigned char*>(base) + offset;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

unsigned char* lumo_panelres_board(void* panel, int slot)
{
    return static_cast<unsigned char*>(panel) + LUMO_PANELRES_BOARDS + LUMO_BOARDRES_SIZE * slot;
}

unsigned char* lumo_boardres_portset(void* board, int portset)
{
    return static_cast<unsigned char*>(board) + LUMO_BOARDRES_PORTSET0 + LUMO_PORTSETRES_SIZE * portset;
}

int lumo_boardres_sn2type(const char* serial)
{
    if (!serial || std::strlen(serial) < 4)
        return 0;
    for (const auto& c : kSerialCodes)
        if (serial[2] == c.code[0] && serial[3] == c.code[1])
            return c.type;
    return 0;
}

int lumo_boardres_type2portsetnum(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9: return 1;
    case 3:
    case 4:
    case 5: return 2;
    default: return 0;
    }
}

int lumo_boardres_type2modstr(int type, char* text)
{
    const char* found = "";
    for (const auto& k : kKinds)
        if (k.type == type)
            found = k.modstr;
    if (text)
        std::strcpy(text, found);
    return *found ? 0 : -1;
}

int lumo_boardres_modstr2type(const char* text, int* type)
{
    int found = 0;
    if (text && *text)
        for (const auto& k : kKinds)
            if (std::strcmp(k.modstr, text) == 0)
                found = k.type;
    if (type)
        *type = found;
    return found ? 0 : -1;
}

int lumo_boardres_ind2usbpath(int slot, int* bus, int* port, int* subport)
{
    const bool ok = slot >= 0 && slot < LUMO_BOARD_NUMBER;
    if (bus)
        *bus = ok ? kUsbPaths[slot].bus : -1;
    if (port)
        *port = ok ? kUsbPaths[slot].port : -1;
    if (subport)
        *subport = ok ? kUsbPaths[slot].subport : -1;
    return ok ? 0 : -1;
}

int lumo_boardres_ind2sn(int slot, char* serial)
{
    if (serial)
        serial[0] = '\0';
    if (slot < 0 || slot > LUMO_BOARD_NUMBER)
        return -1;
    char dir[512];
    if (!usbDir(slot, dir, sizeof dir))
        return -1;
    if (!isDir(dir))
        return 0;
    char path[600];
    std::snprintf(path, sizeof path, "%s/serial", dir);
    char text[LUMO_SN_SIZE + 1] = {};
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd != -1) {
        const ssize_t n = read(fd, text, LUMO_SN_SIZE);
        close(fd);
        if (n > 0)
            text[n] = '\0';
    }
    for (char* p = text; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            *p = '\0';
            break;
        }
    if (serial) {
        std::memcpy(serial, text, LUMO_SN_SIZE);
        serial[LUMO_SN_SIZE] = '\0';
    }
    return 0;
}

in_addr_t lumo_boardres_peeraddr(in_addr_t own)
{
    if (own == 0)
        return 0;
    const uint32_t host = ntohl(own);
    return htonl((host & 0xFFFFFF00u) | ((host + 1) & 0xFFu));
}

int lumo_boardres_ind2netif(int slot, char* name, in_addr_t* peer, in_addr_t* own)
{
    if (name)
        name[0] = '\0';
    if (peer)
        *peer = 0;
    if (own)
        *own = 0;
    int bus = 0, port = 0, sub = 0;
    if (lumo_boardres_ind2usbpath(slot, &bus, &port, &sub) != 0)
        return -1;
    char net[600] = "";
    bool found = false;
    for (int iface = 0; iface < 2 && !found; ++iface) {
        if (sub < 0)
            std::snprintf(net, sizeof net, "%s/sys/bus/usb/devices/%d-%d/%d-%d:%d.%d/net", kesta_fakeroot, bus, port,
                          bus, port, 1, iface);
        else
            std::snprintf(net, sizeof net, "%s/sys/bus/usb/devices/%d-%d.%d/%d-%d.%d:%d.%d/net", kesta_fakeroot, bus,
                          port, sub, bus, port, sub, 1, iface);
        found = exists(net);
    }
    if (!found)
        return -1;
    DIR* d = opendir(net);
    if (!d)
        return -1;
    char ifname[65] = "";  // the name as the caller takes it, at most 64 characters
    for (dirent* e = readdir(d); e; e = readdir(d)) {
        if (!e->d_name[0] || e->d_name[0] == '.')
            continue;
        char sub1[900], cls[600];
        std::snprintf(sub1, sizeof sub1, "%s/%s", net, e->d_name);
        std::snprintf(cls, sizeof cls, "%s/sys/class/net/%s", kesta_fakeroot, e->d_name);
        if (isDir(sub1) && exists(cls)) {
            const size_t n = strnlen(e->d_name, 64);
            std::memcpy(ifname, e->d_name, n);
            ifname[n] = '\0';
            break;
        }
    }
    closedir(d);
    if (!ifname[0])
        return -1;
    if (name)
        std::snprintf(name, 65, "%s", ifname);
    if (peer || own) {
        in_addr_t address = 0;
        const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (s != -1) {
            ifreq req;
            std::memset(&req, 0, sizeof req);
            std::memcpy(req.ifr_name, ifname, strnlen(ifname, IFNAMSIZ - 1));
            req.ifr_addr.sa_family = AF_INET;
            if (ioctl(s, SIOCGIFADDR, &req) == 0)
                address = reinterpret_cast<sockaddr_in*>(&req.ifr_addr)->sin_addr.s_addr;
            close(s);
        }
        if (own)
            *own = address;
        if (peer)
            *peer = lumo_boardres_peeraddr(address);
    }
    return 0;
}

int lumo_boardres_ind2locstr(int slot, int portset, char* text)
{
    if (!text)
        return -1;
    text[0] = '\0';
    if (slot < 0 || slot >= LUMO_BOARD_NUMBER)
        return -1;
    const char row = static_cast<char>('A' + slot / 2);
    if (portset >= 0 && portset < LUMO_PORTSET_MAX)
        std::sprintf(text, "%s%c-%d", slot % 2 ? "R-" : "L-", row, portset + 1);
    else
        std::sprintf(text, "%s%c", slot % 2 ? "R-" : "L-", row);
    return 0;
}

int lumo_boardres_locstr2ind(const char* text, int* slot, int* portset)
{
    int s = -1, p = -1;
    if (text) {
        char t[32] = {};
        std::strncpy(t, text, 31);
        // Characters 1 and 3 the side and the row, 5 the port set.
        if (t[0] && t[1] == '-') {
            const bool left = t[0] == 'L', right = t[0] == 'R';
            const int row = t[2] == 'A' ? 0 : t[2] == 'B' ? 1 : t[2] == 'C' ? 2 : -1;
            if ((left || right) && row >= 0)
                s = 2 * row + (right ? 1 : 0);
        }
        if (t[0] && t[1] && t[2] && t[3] == '-')
            p = t[4] == '1' ? 0 : t[4] == '2' ? 1 : -1;
    }
    if (slot)
        *slot = s;
    if (portset)
        *portset = p;
    return 0;
}

const char* lumo_panelres_keyfile(char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s/usr/local/kesta/share/res/keys/appres", kesta_fakeroot);
    return buffer;
}

void* lumo_panelres_shmat()
{
    char key[512];
    const key_t k = ftok(lumo_panelres_keyfile(key, sizeof key), LUMO_PANELRES_PROJID);
    if (k == -1)
        return nullptr;
    const int id = shmget(k, 0, 0);
    if (id == -1)
        return nullptr;
    // A smaller segment is not the chassis program's: reading it would run
    // past its end.
    shmid_ds st;
    if (shmctl(id, IPC_STAT, &st) != 0 || st.shm_segsz < static_cast<size_t>(LUMO_PANELRES_SIZE))
        return nullptr;
    void* addr = shmat(id, nullptr, 0);
    return addr == reinterpret_cast<void*>(-1) ? nullptr : addr;
}

void lumo_panelres_shmdt(void* addr)
{
    if (addr && addr != reinterpret_cast<void*>(-1))
        shmdt(addr);
}
