// The ARP wizard's profile (store type 10104): one setup block, the range
// of subnet indexes it probes. Stored as the element "arpreq" under a
// root whose type is "arpsetup" and version "1.0"; a document of another
// type or version does not load. Its report's body is the heading alone.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpArpWiz : public CKestaProfile_IpForm<SArpWizForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
