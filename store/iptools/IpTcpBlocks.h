// The two forms of the TCP throughput report (IpBlocks.def): the bytes from
// offset 32 read as a server's or a client's, and the statistics inside
// either form or a session. Copies, so no block is read through another's type.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstring>

template <class Form>
Form ip_tcp_form(const stIPC_TCPTHRPT_result& r)
{
    static_assert(Form::kSize == stIPC_TCPTHRPT_result::form_width, "a form fills the report's tail");
    Form f;
    std::memcpy(f.wire, r.form(), Form::kSize);
    return f;
}

template <class Form>
void ip_tcp_set_form(stIPC_TCPTHRPT_result* r, const Form& f)
{
    static_assert(Form::kSize == stIPC_TCPTHRPT_result::form_width, "a form fills the report's tail");
    std::memcpy(r->form(), f.wire, Form::kSize);
}

// The statistics of a server or client form or of a session.
template <class Holder>
stIPC_TCPTHRPT_stat ip_tcp_stat(const Holder& h)
{
    static_assert(Holder::stat_width == stIPC_TCPTHRPT_stat::kSize, "the statistics block");
    stIPC_TCPTHRPT_stat s;
    std::memcpy(s.wire, h.stat(), stIPC_TCPTHRPT_stat::kSize);
    return s;
}
