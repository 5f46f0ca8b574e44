// Calls that the remote-control grammar's actions make on the registered
// command and query objects. Each returns false when the line is to be
// abandoned: no object under (instance, number), or the object failed the line
// (CRemoteProcessor::FailLine). Otherwise a command's own result is ignored.
#pragma once

#include <cstdint>
#include <string>

class CRemoteProcessor;
class CRemoteWriter;

bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number);
bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number, unsigned int index);
bool RemoteCallQuery(CRemoteProcessor& processor, CRemoteWriter* writer, int instance, int number, unsigned int row,
                     unsigned int column);

bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, bool value);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int value);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, float value);
// Hands the token (with its quotes) to the command, which owns it from then on;
// without an object the token is freed here.
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, std::string* text);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       unsigned int c);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       unsigned int c, unsigned int d, unsigned int e, unsigned int f);
bool RemoteCallCommand(CRemoteProcessor& processor, int instance, int number, unsigned int a, unsigned int b,
                       bool value);
// A string command whose own result counts: false prints "Error" on standard
// output and abandons the line.
bool RemoteCallCheckedCommand(CRemoteProcessor& processor, int instance, int number, std::string* text);

// Object number of a tandem-connection row: base + n for the connections 1 to
// 6, -1 (no object) for any other n.
int RemoteTcmNumber(int base, uint32_t n);

// Bit of a channel list: bit n modulo 32.
inline uint32_t RemoteListBit(uint32_t n)
{
    return 1u << (n % 32u);
}

// Keyword value plus a number (OTN:TCM:<n> of the mode forms), kept from
// wrapping round onto a small, valid code.
inline uint32_t RemoteCodePlus(uint32_t n, uint32_t offset)
{
    return n > UINT32_MAX - offset ? UINT32_MAX : n + offset;
}
