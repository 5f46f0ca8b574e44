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

// A query of one engine object (not owned).
template <typename TParameter>
class CRemoteParameterQuery : public CRemoteQuery {
public:
    CRemoteParameterQuery(CRemoteProcessor* processor, int instance, int number, TParameter* parameter)
        : CRemoteQuery(processor, instance, number), m_pParameter(parameter)
    {
    }

protected:
    TParameter* m_pParameter;
};

// The same, answering in decimal or, with hex, in hexadecimal (RemoteNumber).
template <typename TParameter>
class CRemoteNumberQuery : public CRemoteParameterQuery<TParameter> {
public:
    CRemoteNumberQuery(CRemoteProcessor* processor, int instance, int number, TParameter* parameter, bool hex)
        : CRemoteParameterQuery<TParameter>(processor, instance, number, parameter), m_bHex(hex)
    {
    }

protected:
    bool m_bHex;
};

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

class CRemoteBoolQuery : public CRemoteParameterQuery<CBoolParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteBoolMultiArrayQuery : public CRemoteParameterQuery<CBoolMultiArrayParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int row, unsigned int column) override;
};

// The name of the current value, or its number when it has none.
class CRemoteEnumQuery : public CRemoteParameterQuery<CEnumParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

protected:
    // Writes the value's name from converter (or its number), then ";".
    void WriteValue(CRemoteWriter* writer, const CEnumConverter* converter);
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

class CRemoteUint32Query : public CRemoteNumberQuery<CUint32Parameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteUint16Query : public CRemoteNumberQuery<CUint16Parameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteUint8Query : public CRemoteNumberQuery<CUint8Parameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

// The numbers of the set bits from bit 0 upwards, separated by ",".
class CRemoteUint32BitfieldQuery : public CRemoteNumberQuery<CUint32Parameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

class CRemoteUint8ArrayQuery : public CRemoteNumberQuery<CUint8ArrayParameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int index) override;
};

class CRemoteUint8MultiArrayQuery : public CRemoteNumberQuery<CUint8MultiArrayParameter> {
public:
    using CRemoteNumberQuery::CRemoteNumberQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int row, unsigned int column) override;
};

// "*;" while the result is suppressed or not valid.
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
class CRemoteFloatQuery : public CRemoteParameterQuery<CFloatParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

// A duration in seconds as days "/" hours ":" minutes ":" seconds.
class CRemoteTimeQuery : public CRemoteParameterQuery<CUint32Parameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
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

class CRemoteStringQuery : public CRemoteParameterQuery<CStringParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

// The elements below 128 as characters (0 included) between double quotes.
class CRemoteUint8ArrayStringQuery : public CRemoteParameterQuery<CUint8ArrayParameter> {
public:
    using CRemoteParameterQuery::CRemoteParameterQuery;
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};
