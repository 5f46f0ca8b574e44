// The IP test sub-clients of a network port whose result is the last report
// of their test, copied whole (the rows of KestaNetTestClients.def), and
// the web browser's, which only holds its profile.
#pragma once

#include "client/KestaClientOBJ_base.h"

// One row's behaviour: the store objects of the port, and the report taken
// only from the client's port, not null, of at least size bytes, and only
// into a result object of the row's type.
class CKestaNetTestClient_copy : public CKestaClientOBJ_base {
public:
    struct SRow {
        int32_t profileType;
        int32_t resultType;
        int32_t report;
        int32_t size;
    };
    CKestaNetTestClient_copy(int port, const SRow& row) : CKestaClientOBJ_base(port), m_row(row) {}

    // 0, whether taken or not.
    int addDataReport(int port, int type, const void* data, int size) override;
    CStoreOBJ_base* allocProfileStore() override;
    CStoreOBJ_base* allocResultStore() override;

protected:
    // Zeroes the row's bytes of the result; 0.
    int cleanCopiedResult();

private:
    // The result's buffer when it is the row's object, else null.
    unsigned char* resultBuffer();

    SRow m_row;
};

#define KESTA_NET_TEST_COPY(Class, ProfileType, ResultType, Report, Size)              \
    class Class : public CKestaNetTestClient_copy {                                    \
    public:                                                                            \
        static constexpr SRow kRow = {ProfileType, ResultType, Report, Size};          \
        explicit Class(int port) : CKestaNetTestClient_copy(port, kRow) {}             \
        int cleanTraceRTResult() { return cleanCopiedResult(); }                       \
        int cleanNetTestResult() { return kRow.resultType ? cleanCopiedResult() : 0; } \
    };
#include "client/KestaNetTestClients.def"
#undef KESTA_NET_TEST_COPY
