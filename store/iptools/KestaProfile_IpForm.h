// An IP test's profile of one setup block, for each form of
// IpProfileForms.h: stored as the form's element under a root of the form's
// type and version "1.0"; a document of another type or version does not
// load. A form that holds a password keeps it sealed in a document private
// to its owner.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpProfileForms.h"

template <class Form>
class CKestaProfile_IpForm : public CKestaStore_Profile {
public:
    using Setup = typename Form::Setup;

    explicit CKestaProfile_IpForm(int port) : CKestaStore_Profile(port) {}

    int getStoreType() override { return Form::kProfileType; }
    // The setup block.
    void* getStoreBuffPtr() override { return m_setup.data(); }
    Setup* getPtr_Setup() { return &m_setup; }
    int getStoreFileMode() override { return Form::kPrivate ? 0600 : CKestaStore_Profile::getStoreFileMode(); }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; -1 when a password cannot be
    // sealed, so that it is never written in the clear or lost unnoticed
    // (a form whose writer is unchecked: 0 whatever it says).
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // The form's title and index title; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" section: its heading and the setup table (a form may
    // have no table, or no body).
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    Setup m_setup;
};

#define IP_PROFILE_FORM(Form, ...) extern template class CKestaProfile_IpForm<Form>;
#include "store/iptools/IpProfileForms.def"
#undef IP_PROFILE_FORM
