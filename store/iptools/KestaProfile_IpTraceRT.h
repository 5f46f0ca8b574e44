// The trace-route test's profile (store type 10103): one setup block, the payload
// of the test's command 10115. Stored as the element "tracesetup" under a
// root whose type is "tracesetup" and version "1.0"; a document of another
// type or version does not load.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpTraceRT : public CKestaProfile_IpForm<STraceForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
