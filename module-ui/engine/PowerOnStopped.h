// What the settings brought back at power-on, and a result set loaded to be
// looked at, leave stopped: the settings that put something onto the line by
// themselves once started (error injection, alarm generation, the AU and TU
// pointer sequences). Their type, rate, count and sequence settings come back
// as saved; only their run flags stay false.
#pragma once

#include <vector>

class CBoolParameter;

// The run flags of the port (0 or 1) that its engine has.
std::vector<CBoolParameter*> BrennPowerOnStopped(int port);
