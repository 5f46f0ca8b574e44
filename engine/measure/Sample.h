// Samples: the per-tick copies of hardware state that evaluations read.
//
// A registered sample is read by its manager's pass: PreRead queues its reads
// in the tick's batch, Gather takes exactly the answers its own PreRead asked
// for (in the same order, even ones it then discards), Sample processes them
// after the USB area is unlocked. Init(true) at the first registration reads
// the port directly for a baseline; Init(false) at a test start takes the
// values just gathered. A sample whose baseline is such a read, registered in
// its instance's write transaction, gets it at the transaction's end instead,
// in the one round trip that also sends the transaction's writes (see
// CSampleManager).
//
// Registration is reference-counted: a sample shared by several evaluations is
// in its manager's list once, as long as one of them needs it. The count is
// changed by one thread at a time (the write transaction or the tick thread).
#pragma once

#include <cstdint>
#include <memory>

class CSampleManager;
class CPort8;
class CPort16;
class CPort32;
class CPort8Array;

class CSample {
public:
    explicit CSample(CSampleManager* manager);
    // A sample deleted while registered leaves its manager's list first.
    virtual ~CSample();

    CSample(const CSample&) = delete;
    CSample& operator=(const CSample&) = delete;

    virtual void Init(bool readNow);
    virtual void Exit();
    virtual void PreRead();
    virtual void Gather();
    virtual void Sample() = 0;
    // True when Init(true) is no more than PreRead, Gather and Init(false),
    // so that the baselines of several samples can share one batch.
    virtual bool BaselineIsARead() const { return false; }

    void Register();
    void Unregister();

protected:
    CSampleManager* m_pManager;

private:
    uint32_t m_nRegistered;
};

// Read in the first batch of every tick, before all other samples. Unlike a
// sample it gets no Init at registration and no Exit at the last unregistration.
class CPreSample {
public:
    explicit CPreSample(CSampleManager& manager);
    virtual ~CPreSample();

    CPreSample(const CPreSample&) = delete;
    CPreSample& operator=(const CPreSample&) = delete;

    virtual void PreRead();
    virtual void Gather();
    virtual void Sample() = 0;
    virtual void Init(bool readNow);

    void Register();
    void Unregister();

protected:
    CSampleManager* m_pManager;

private:
    uint32_t m_nRegistered;
};

// ---- Bool samples

class CBoolSample : public CSample {
public:
    explicit CBoolSample(CSampleManager* manager) : CSample(manager), m_bValue(false) {}
    bool Read() const { return m_bValue; }

protected:
    bool m_bValue;
};

// True while (byte AND mask) = expected.
class CBoolUint8Sample : public CBoolSample {
public:
    CBoolUint8Sample(CSampleManager* manager, CPort8* port, uint8_t mask, uint8_t expected);
    void PreRead() override;
    void Gather() override;
    void Sample() override;

protected:
    CPort8* m_pPort;
    uint8_t m_nMask;
    uint8_t m_nExpected;
    uint8_t m_nRaw;
};

// True on the ticks where the masked byte changed since the previous tick.
class CBoolDiffSample : public CBoolUint8Sample {
public:
    CBoolDiffSample(CSampleManager* manager, CPort8* port, uint8_t mask);
    void Init(bool readNow) override;
    void Sample() override;
    bool BaselineIsARead() const override { return true; }

private:
    uint8_t m_nPrevious;
};

// Compares a received trace with an expected pattern at any rotation; true on
// a mismatch. The pattern is kept twice in a row so that the bytes at offset r
// are the pattern rotated by r; the last matching rotation is tried first.
class CBoolArrayCompareSample : public CBoolSample {
public:
    static const uint8_t kMaxLength = 64;

    CBoolArrayCompareSample(CSampleManager* manager, CPort8Array* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;

    // Length 1 to 64; false and nothing changed otherwise. Runs under the
    // sample manager's mutex, so it never overlaps a pass: not to be called
    // from inside one.
    bool SetExpected(const uint8_t* pattern, uint8_t length);

private:
    CPort8Array* m_pPort;
    uint8_t m_expected[2 * kMaxLength];
    uint8_t m_nLength;
    int32_t m_nLastRotation;  // -1: none
    std::unique_ptr<uint8_t[]> m_pBuffer;
};

// ---- Value samples

class CAbstractUint8Sample : public CSample {
public:
    explicit CAbstractUint8Sample(CSampleManager* manager) : CSample(manager), m_nValue(0) {}
    uint8_t Read() const { return m_nValue; }

protected:
    uint8_t m_nValue;
};

class CUint8Sample : public CAbstractUint8Sample {
public:
    CUint8Sample(CSampleManager* manager, CPort8* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;

private:
    CPort8* m_pPort;
};

class CUint16Sample : public CSample {
public:
    CUint16Sample(CSampleManager* manager, CPort16* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    uint16_t Read() const { return m_nValue; }

private:
    CPort16* m_pPort;
    uint16_t m_nValue;
};

class CUint32Sample : public CSample {
public:
    CUint32Sample(CSampleManager* manager, CPort32* port, uint32_t mask);
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    uint32_t Read() const { return m_nValue; }

private:
    CPort32* m_pPort;
    uint32_t m_nMask;
    uint32_t m_nValue;
};

// ---- Byte array samples

class CAbstractUint8ArraySample : public CSample {
public:
    CAbstractUint8ArraySample(CSampleManager* manager, uint32_t size);

    // 0 outside the buffer.
    uint8_t Read(uint32_t index) const;
    // Copies count bytes from start; only the bytes inside the buffer are
    // copied. Returns the number copied.
    uint32_t Read(uint8_t* destination, uint32_t start, uint32_t count) const;
    uint32_t getSize() const { return m_nSize; }

protected:
    uint32_t m_nSize;
    std::unique_ptr<uint8_t[]> m_pBuffer;
};

class CUint8ArraySample : public CAbstractUint8ArraySample {
public:
    CUint8ArraySample(CSampleManager* manager, CPort8Array* port, uint32_t size);
    void PreRead() override;
    void Gather() override;
    void Sample() override;

private:
    CPort8Array* m_pPort;
};

// ---- Count samples: the number of events of the tick

class CCountSample : public CSample {
public:
    explicit CCountSample(CSampleManager* manager) : CSample(manager) {}
    virtual uint32_t Read() = 0;
};

// The register value itself is the count.
class CUint8CountSample : public CCountSample {
public:
    CUint8CountSample(CSampleManager* manager, CPort8* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    uint32_t Read() override { return m_nCount; }

private:
    CPort8* m_pPort;
    uint32_t m_nCount;
};

class CUint16CountSample : public CCountSample {
public:
    CUint16CountSample(CSampleManager* manager, CPort16* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    uint32_t Read() override { return m_nCount; }

private:
    CPort16* m_pPort;
    uint32_t m_nCount;
};

class CUint32CountSample : public CCountSample {
public:
    CUint32CountSample(CSampleManager* manager, CPort32* port);
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    uint32_t Read() override { return m_nCount; }

private:
    CPort32* m_pPort;
    uint32_t m_nCount;
};

// NR ("not reset") counts: a free-running counter of mask + 1 values turned
// into the events since the previous tick (or the baseline). The mask is one
// less than a power of two.
template <typename TPort, typename TRaw>
class CNRCountSample : public CCountSample {
public:
    CNRCountSample(CSampleManager* manager, TPort* port, uint32_t mask);
    void Init(bool readNow) override;
    void PreRead() override;
    void Gather() override;
    void Sample() override;
    bool BaselineIsARead() const override { return true; }
    uint32_t Read() override { return m_nDelta; }

protected:
    TPort* m_pPort;
    uint32_t m_nMask;
    uint32_t m_nDelta;
    uint32_t m_nLast;
    TRaw m_nRaw;
};

class CUint8NRCountSample : public CNRCountSample<CPort8, uint8_t> {
public:
    using CNRCountSample::CNRCountSample;
};

class CUint16NRCountSample : public CNRCountSample<CPort16, uint16_t> {
public:
    using CNRCountSample::CNRCountSample;
};

class CUint32NRCountSample : public CNRCountSample<CPort32, uint32_t> {
public:
    using CNRCountSample::CNRCountSample;
};

// ---- Bench variants: print what they read on standard output.

class CBoolUint8SampleTest : public CBoolUint8Sample {
public:
    CBoolUint8SampleTest(CSampleManager* manager, CPort8* port, uint8_t mask, uint8_t expected)
        : CBoolUint8Sample(manager, port, mask, expected)
    {
    }
    void Sample() override;
};

class CUint16NRCountSampleTest : public CUint16NRCountSample {
public:
    CUint16NRCountSampleTest(CSampleManager* manager, CPort16* port, uint16_t mask)
        : CUint16NRCountSample(manager, port, mask)
    {
    }
    void Sample() override;
};

class CUint32NRCountSampleTest : public CUint32NRCountSample {
public:
    CUint32NRCountSampleTest(CSampleManager* manager, CPort32* port, uint32_t mask)
        : CUint32NRCountSample(manager, port, mask)
    {
    }
    void Sample() override;
};
