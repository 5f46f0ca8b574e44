// The TCP throughput test's profile (type 10109): the 88-byte setup block
// sent with 10122, stored as the "tcpthrptsetup" element.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpTcpThrpt : public CKestaProfile_IpForm<STcpThrptForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
