// A password attribute of a stored record: written in the store's protected
// form (StoreSecret.h), read back from it or from the plain text of an older
// file. No text of a secret is logged.
#pragma once

#include <mxml.h>

#include <string>

// The sealed form of plain as the attribute, or "" for an empty one (no
// secret); false, writing nothing, when it cannot be sealed.
bool kesta_ip_save_secret(mxml_node_t* e, const char* attr, const std::string& plain);
// The secret of the attribute (the field it goes into cuts it); false when the
// attribute is missing (out unchanged). One that does not open reads empty.
bool kesta_ip_load_secret(mxml_node_t* e, const char* attr, std::string* out);
