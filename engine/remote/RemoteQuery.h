// Remote query objects: each one writes the text of one bound engine object of
// one measurement instance through the client's writer, as one reply ending in
// ";". Reached by the language under (instance, number).
#pragma once

#include <cstdint>
#include <string>

class CRemoteProcessor;
class CRemoteWriter;
class CBoolParameter;
class CBoolMultiArrayParameter;
class CEnumParameter;
class CEnumConverter;
class CUint8Parameter;
class CUint16Parameter;
class CUint32Parameter;
class CFloatParameter;
class CStringParameter;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;
class CUint8ArrayResult;

// Base of every query. Registers itself with the processor on construction and
// leaves the table on destruction. The base overloads write nothing.
class CRemoteQuery {
public:
    CRemoteQuery(CRemoteProcessor* processor, int instance, int number);
    virtual ~CRemoteQuery();
    CRemoteQuery(const CRemoteQuery&) = delete;
    CRemoteQuery& operator=(const CRemoteQuery&) = delete;

    virtual void Query(CRemoteWriter* writer);
    virtual void Query(CRemoteWriter* writer, unsigned int index);
    virtual void Query(CRemoteWriter* writer, unsigned int row, unsigned int column);

    CRemoteProcessor* getProcessor() const { return m_pProcessor; }
    int getInstance() const { return m_nInstance; }
    int getNumber() const { return m_nNumber; }

protected:
    // Marks the whole line failed (a position outside the object's shape).
    void Fail();

    CRemoteProcessor* m_pProcessor;
    int m_nInstance;
    int m_nNumber;
};

// Reply helpers shared by the query kinds.
// A number in decimal, or lower-case hexadecimal without prefix.
std::string RemoteNumber(uint32_t value, bool hex);
// Days "/" hours ":" minutes ":" seconds of a duration in seconds; with
// padDays the day count is right-aligned in two characters.
std::string RemoteDuration(uint32_t seconds, bool padDays);

class CRemoteVersionQuery : public CRemoteQuery {
public:
    CRemoteVersionQuery(CRemoteProcessor* processor, int instance, int number);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteSerialNumberQuery : public CRemoteQuery {
public:
    CRemoteSerialNumberQuery(CRemoteProcessor* processor, int instance, int number);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteBoolQuery : public CRemoteQuery {
public:
    CRemoteBoolQuery(CRemoteProcessor* processor, int instance, int number, CBoolParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CBoolParameter* m_pParameter;
};

class CRemoteBoolMultiArrayQuery : public CRemoteQuery {
public:
    CRemoteBoolMultiArrayQuery(CRemoteProcessor* processor, int instance, int number,
                               CBoolMultiArrayParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int row, unsigned int column) override;

private:
    CBoolMultiArrayParameter* m_pParameter;
};

// The name of the current value, or its number when it has none.
class CRemoteEnumQuery : public CRemoteQuery {
public:
    CRemoteEnumQuery(CRemoteProcessor* processor, int instance, int number, CEnumParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

protected:
    // Writes the value's name from converter (or its number), then ";".
    void WriteValue(CRemoteWriter* writer, const CEnumConverter* converter);

    CEnumParameter* m_pParameter;
};

// Names the value with the alternative converter while the condition is null
// or true, else as CRemoteEnumQuery.
class CRemoteAltEnumQuery : public CRemoteEnumQuery {
public:
    CRemoteAltEnumQuery(CRemoteProcessor* processor, int instance, int number, CEnumParameter* parameter,
                        CEnumConverter* alternative, CBoolParameter* condition);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CEnumConverter* m_pAlternative;
    CBoolParameter* m_pCondition;
};

class CRemoteUint32Query : public CRemoteQuery {
public:
    CRemoteUint32Query(CRemoteProcessor* processor, int instance, int number, CUint32Parameter* parameter, bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint32Parameter* m_pParameter;
    bool m_bHex;
};

class CRemoteUint16Query : public CRemoteQuery {
public:
    CRemoteUint16Query(CRemoteProcessor* processor, int instance, int number, CUint16Parameter* parameter, bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint16Parameter* m_pParameter;
    bool m_bHex;
};

class CRemoteUint8Query : public CRemoteQuery {
public:
    CRemoteUint8Query(CRemoteProcessor* processor, int instance, int number, CUint8Parameter* parameter, bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint8Parameter* m_pParameter;
    bool m_bHex;
};

// The numbers of the set bits from bit 0 upwards, separated by ",".
class CRemoteUint32BitfieldQuery : public CRemoteQuery {
public:
    CRemoteUint32BitfieldQuery(CRemoteProcessor* processor, int instance, int number, CUint32Parameter* parameter,
                               bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint32Parameter* m_pParameter;
    bool m_bHex;
};

class CRemoteUint8ArrayQuery : public CRemoteQuery {
public:
    CRemoteUint8ArrayQuery(CRemoteProcessor* processor, int instance, int number, CUint8ArrayParameter* parameter,
                           bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int index) override;

private:
    CUint8ArrayParameter* m_pParameter;
    bool m_bHex;
};

class CRemoteUint8MultiArrayQuery : public CRemoteQuery {
public:
    CRemoteUint8MultiArrayQuery(CRemoteProcessor* processor, int instance, int number,
                                CUint8MultiArrayParameter* parameter, bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int row, unsigned int column) override;

private:
    CUint8MultiArrayParameter* m_pParameter;
    bool m_bHex;
};

// "NaN;" while the result is suppressed or not valid.
class CRemoteResultUint8ArrayQuery : public CRemoteQuery {
public:
    CRemoteResultUint8ArrayQuery(CRemoteProcessor* processor, int instance, int number, CUint8ArrayResult* result,
                                 bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int index) override;

private:
    CUint8ArrayResult* m_pResult;
    bool m_bHex;
};

// Answers from the result at position selector - 1 of the array (the selector
// counts from 1); a selector outside 1 .. its maximum fails the line.
class CRemoteResultUint8ArrayVectorQuery : public CRemoteQuery {
public:
    CRemoteResultUint8ArrayVectorQuery(CRemoteProcessor* processor, int instance, int number,
                                       CUint8ArrayResult** results, CUint8Parameter* selector, bool hex);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int index) override;

private:
    CUint8ArrayResult** m_ppResults;
    CUint8Parameter* m_pSelector;
    bool m_bHex;
};

// General notation with six significant digits.
class CRemoteFloatQuery : public CRemoteQuery {
public:
    CRemoteFloatQuery(CRemoteProcessor* processor, int instance, int number, CFloatParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CFloatParameter* m_pParameter;
};

// A duration in seconds as days "/" hours ":" minutes ":" seconds.
class CRemoteTimeQuery : public CRemoteQuery {
public:
    CRemoteTimeQuery(CRemoteProcessor* processor, int instance, int number, CUint32Parameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint32Parameter* m_pParameter;
};

// "CONT;", "TIMED,<run time>;" or "AUTO,<start time>,TIMED,<run time>;".
class CRemoteTrigModeQuery : public CRemoteQuery {
public:
    CRemoteTrigModeQuery(CRemoteProcessor* processor, int instance, int number, CEnumParameter* mode,
                         CUint32Parameter* runTime, CUint32Parameter* startTime);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CEnumParameter* m_pMode;
    CUint32Parameter* m_pRunTime;
    CUint32Parameter* m_pStartTime;
};

class CRemoteStringQuery : public CRemoteQuery {
public:
    CRemoteStringQuery(CRemoteProcessor* processor, int instance, int number, CStringParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CStringParameter* m_pParameter;
};

// The elements below 128 as characters (0 included) between double quotes.
class CRemoteUint8ArrayStringQuery : public CRemoteQuery {
public:
    CRemoteUint8ArrayStringQuery(CRemoteProcessor* processor, int instance, int number,
                                 CUint8ArrayParameter* parameter);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CUint8ArrayParameter* m_pParameter;
};
