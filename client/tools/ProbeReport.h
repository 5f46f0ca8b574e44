// A report's payload as "name value" lines, field by field: the about block,
// the global status, the blocks of IpcRecords.def and the status blocks of
// IpBlocks.def by their report type; the 32-bit words of any other.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> describeReport(int type, const unsigned char* payload, int size);
