// The framing and multiplexer bits of the 34 and 8 Mbit/s transmitters. An
// injected alarm (an indicator that is on) sends the alarm form: unframed,
// and no lower rate multiplexed in. Each registers on its flag.
#pragma once

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CUint8Driver;

// The unframed bit: 1 unless the rate is framed.
class CEFramedExecutable : public CExecWithAlarmsExecutable {
public:
    bool Execute() override;

protected:
    CEFramedExecutable(CBoolParameter* framed, CUint8Driver* driver);

private:
    CBoolParameter* m_pFramed;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

class CE3FramedExecutable : public CEFramedExecutable {
public:
    CE3FramedExecutable(CBoolParameter* framed, CUint8Driver* driver);
};

class CE2FramedExecutable : public CEFramedExecutable {
public:
    CE2FramedExecutable(CBoolParameter* framed, CUint8Driver* driver);
};

// The 34 Mbit/s multiplexer bit: 1 while 8 Mbit/s signals are multiplexed in.
class CE2MuxExecutable : public CExecWithAlarmsExecutable {
public:
    CE2MuxExecutable(CBoolParameter* muxed, CUint8Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pMuxed;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};
