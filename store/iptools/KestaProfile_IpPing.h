// The ping test's profile (store type 10102): one setup block, the payload
// of the test's command 10114. Stored as the element "pingsetup" under a
// root whose type is "pingsetup" and version "1.0"; a document of another
// type or version does not load.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpPing : public CKestaProfile_IpForm<SPingForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
