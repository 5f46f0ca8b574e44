// Byte access to one overhead of a port: the received bytes (read only) or
// the transmitter's settings (readable, writable, switchable to through),
// hiding the STM-N interleave and which trace belongs to the trace length.
// Accessors borrow the engine objects and their trace accessors; the page
// that builds them owns them. A byte outside an accessor's shape reads 0 and
// is neither written nor switched.
#pragma once

#include <cstdint>

class CBoolMultiArrayParameter;
class CBoolParameter;
class CEnumParameter;
class CUint8ArrayParameter;
class CUint8ArrayResult;
class CUint8MultiArrayParameter;
class CUint8Parameter;

class CTraceAccess {
public:
    virtual unsigned char Read(unsigned index) = 0;
    virtual unsigned getLength() = 0;
    virtual ~CTraceAccess() = default;
};

class CTxUint8TraceAccess : public CTraceAccess {
public:
    explicit CTxUint8TraceAccess(CUint8Parameter* param) : m_pParam(param) {}
    unsigned char Read(unsigned index) override;
    unsigned getLength() override { return 1; }

private:
    CUint8Parameter* m_pParam;
};

class CTxStringTraceAccess : public CTraceAccess {
public:
    CTxStringTraceAccess(CUint8ArrayParameter* param, unsigned length) : m_pParam(param), m_nLength(length) {}
    unsigned char Read(unsigned index) override;
    unsigned getLength() override { return m_nLength; }

private:
    CUint8ArrayParameter* m_pParam;
    unsigned m_nLength;
};

class CRxUint8ArrayTraceAccess : public CTraceAccess {
public:
    CRxUint8ArrayTraceAccess(CUint8ArrayResult* result, unsigned length) : m_pResult(result), m_nLength(length) {}
    unsigned char Read(unsigned index) override;
    unsigned getLength() override { return m_nLength; }

private:
    CUint8ArrayResult* m_pResult;
    unsigned m_nLength;
};

class CUint8ArrayAccess {
public:
    virtual ~CUint8ArrayAccess() = default;
    virtual unsigned getSize() = 0;
    virtual bool isValid(unsigned) { return true; }
    virtual unsigned char Read(unsigned row, unsigned column, unsigned channel) = 0;
    virtual void Write(unsigned row, unsigned column, unsigned channel, unsigned char value) = 0;
    virtual bool IsThru(unsigned, unsigned, unsigned) { return false; }
    virtual void SetThru(unsigned, unsigned, unsigned, bool) {}

    // The trace of the current trace length; null when that slot is empty
    // or the selector's value is outside the table.
    CTraceAccess* getTrace();
    void setTrace(CTraceAccess* trace, unsigned index);

protected:
    explicit CUint8ArrayAccess(CEnumParameter* traceLen) : m_pTraceLen(traceLen) {}

private:
    CTraceAccess* m_pTraces[3] = {nullptr, nullptr, nullptr};
    CEnumParameter* m_pTraceLen;
};

// The sent section overhead of an STM-N: 9 rows by 9 N columns, byte-interleaved.
class CTxUint8MultiArrayAccess : public CUint8ArrayAccess {
public:
    CTxUint8MultiArrayAccess(CUint8MultiArrayParameter* soh, CEnumParameter* traceLen, CBoolParameter* payloadThru,
                             CBoolMultiArrayParameter* thru, unsigned channels);
    unsigned getSize() override;
    unsigned char Read(unsigned row, unsigned column, unsigned channel) override;
    void Write(unsigned row, unsigned column, unsigned channel, unsigned char value) override;
    bool IsThru(unsigned row, unsigned column, unsigned channel) override;
    void SetThru(unsigned row, unsigned column, unsigned channel, bool on) override;

private:
    unsigned frameColumn(unsigned column, unsigned channel) const { return m_nChannels * column + channel; }
    bool inside(unsigned row, unsigned column, unsigned channel) const;

    CUint8MultiArrayParameter* m_pSoh;
    CBoolParameter* m_pPayloadThru;
    CBoolMultiArrayParameter* m_pThru;
    unsigned m_nChannels;
};

// The sent path overhead.
class CTxUint8ArrayAccess : public CUint8ArrayAccess {
public:
    CTxUint8ArrayAccess(CUint8ArrayParameter* poh, CEnumParameter* traceLen, CBoolParameter* payloadThru);
    unsigned getSize() override;
    unsigned char Read(unsigned row, unsigned column, unsigned channel) override;
    void Write(unsigned row, unsigned column, unsigned channel, unsigned char value) override;
    bool IsThru(unsigned row, unsigned column, unsigned channel) override;

private:
    CUint8ArrayParameter* m_pPoh;
    CBoolParameter* m_pPayloadThru;
};

// The received section overhead: one row-major result per STM-1 channel,
// `channels` results in the table.
class CRxUint8MultiArrayAccess : public CUint8ArrayAccess {
public:
    CRxUint8MultiArrayAccess(CUint8ArrayResult** results, CEnumParameter* traceLen, unsigned rowLength,
                             unsigned channels = 1);
    unsigned getSize() override;
    bool isValid(unsigned channel) override;
    unsigned char Read(unsigned row, unsigned column, unsigned channel) override;
    void Write(unsigned, unsigned, unsigned, unsigned char) override {}

private:
    CUint8ArrayResult* channelResult(unsigned channel) const;

    CUint8ArrayResult** m_ppResults;
    unsigned m_nRowLength;
    unsigned m_nChannels;
};

// The received path overhead.
class CRxUint8ArrayAccess : public CUint8ArrayAccess {
public:
    CRxUint8ArrayAccess(CUint8ArrayResult* poh, CEnumParameter* traceLen);
    unsigned getSize() override;
    bool isValid(unsigned channel) override;
    unsigned char Read(unsigned row, unsigned column, unsigned channel) override;
    void Write(unsigned, unsigned, unsigned, unsigned char) override {}

private:
    CUint8ArrayResult* m_pPoh;
};
