// The error injectors: one per internal error number, entered into their
// dispatcher from their constructors. A standard injector programs a rate
// generator for its source and switches its insertion point's enable; the
// multi-bit kind also sets several errored bits per block where the rate
// asks for more than one error in a block.
#pragma once

#include <cstdint>

class CBoolDriver;
class CErrorInjectionExecutable;
class CErrorRateDriver;
class CMultiErrorDriver;
class CPort8;

class CErrorExec {
public:
    CErrorExec(CErrorInjectionExecutable* owner, int32_t type);
    virtual ~CErrorExec();
    CErrorExec(const CErrorExec&) = delete;
    CErrorExec& operator=(const CErrorExec&) = delete;

    virtual void InjectOff() = 0;
    virtual void InjectCount(uint32_t count) = 0;
    virtual void InjectRate(int32_t rate) = 0;
    virtual void InjectSingle() = 0;
    // False while the injection still runs on the hardware.
    virtual bool IsComplete() { return true; }
    // Ends the transmit batch: for switching off outside a transaction.
    virtual void SendNow() {}

    int32_t getType() const { return m_nType; }

protected:
    // Leaves the dispatcher once. Each kind calls it from its own destructor,
    // while it is still whole: the dispatcher switches a running injector off.
    void Leave();

    CErrorInjectionExecutable* m_pOwner;
    int32_t m_nType;
};

class CStandardErrorExec : public CErrorExec {
public:
    // busy: the generator's error-in-progress register; factor: source units per bit.
    CStandardErrorExec(CErrorInjectionExecutable* owner, int32_t type, uint8_t source, uint32_t spacing,
                       CErrorRateDriver* rate, CBoolDriver* enable, CPort8* busy, float factor);
    ~CStandardErrorExec() override;

    void InjectOff() override;
    void InjectCount(uint32_t count) override;
    void InjectRate(int32_t rate) override;
    void InjectSingle() override;
    bool IsComplete() override;
    void SendNow() override;
    // The round-trip delay marker: twelve consecutive source units in
    // error, sent at once; the caller ends it with InjectOff.
    void InjectDelay();

    // Bits per error of a rate value ("1E-3" for a value outside the table).
    static uint32_t BitsPerError(int32_t rate);

protected:
    uint8_t m_nSource;
    CErrorRateDriver* m_pRate;
    CBoolDriver* m_pEnable;
    CPort8* m_pBusy;
    uint32_t m_nSpacing;
    float m_fFactor;
};

class CMultiBitErrorExec : public CStandardErrorExec {
public:
    CMultiBitErrorExec(CErrorInjectionExecutable* owner, int32_t type, uint8_t source, uint32_t spacing,
                       CErrorRateDriver* rate, CBoolDriver* enable, CMultiErrorDriver* multi, CPort8* busy,
                       float factor);
    ~CMultiBitErrorExec() override;

    void InjectOff() override;
    void InjectRate(int32_t rate) override;

    // The errored bits per block and the generator spacing of a rate on a
    // unit factor and multiplier; bits 0 when one error per block does.
    struct SPlan {
        uint32_t bits;
        float spacing;
    };
    static SPlan Plan(float factor, uint32_t multiplier, int32_t rate);

private:
    CMultiErrorDriver* m_pMulti;
};
