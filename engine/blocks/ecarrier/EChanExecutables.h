// The tributary a demultiplexer takes out of its carrier: the channel
// setting 1 to 4 written as 0 to 3. The receive and transmit halves of the
// 34 and 8 Mbit/s rates build them on their own channels.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CUint8Driver;
class CUint8Parameter;

class CEChanExecutable : public CExecutable {
public:
    bool Execute() override;

protected:
    CEChanExecutable(const char* name, CUint8Parameter* channel, CUint8Driver* driver);

private:
    CUint8Parameter* m_pChannel;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// The 8 Mbit/s tributary of a 34 Mbit/s signal.
class CE3ChanExecutable : public CEChanExecutable {
public:
    CE3ChanExecutable(CUint8Parameter* channel, CUint8Driver* driver);
};

// The 2 Mbit/s tributary of an 8 Mbit/s signal.
class CE2ChanExecutable : public CEChanExecutable {
public:
    CE2ChanExecutable(CUint8Parameter* channel, CUint8Driver* driver);
};
