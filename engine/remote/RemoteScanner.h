// The remote-control scanner as the parser pulls from it. The scanner state is
// the processor's, between COrsaRemoteProcessor::scan_string and destroy.
#pragma once

#include "engine/remote/RemoteValue.h"

class COrsaRemoteProcessor;
class CRemoteWriter;

// Code of the next token of the current line (0, "end of line", at its end);
// stores the value of number, float and string tokens. An invalid character is
// reported to the writer through the processor and skipped.
int Enginelex(CRemoteValue* value, CRemoteLocation* location, COrsaRemoteProcessor& processor, CRemoteWriter* writer);
