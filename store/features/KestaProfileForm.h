// What the Bluetooth and dial-up profiles share of their stored form: the
// checks of a document before its element is read, the root attributes of
// a save, and the overrides each profile's row of ProfileForms.def expands
// into in its family's source.
#pragma once

#include <mxml.h>

#include <cstring>

// -1, the record unchanged, without data, type or version, or for a type
// other than xmlType or a version other than "1.0"; else what read gives.
template <class Record>
int kesta_profile_load(mxml_node_t* data, const char* type, const char* version, const char* xmlType,
                       int (*read)(mxml_node_t*, Record*), Record* record)
{
    if (!data || !type || !*type || !version || !*version)
        return -1;
    if (std::strcmp(type, xmlType) != 0 || std::strcmp(version, "1.0") != 0)
        return -1;
    return read(data, record);
}

// -1 without data; else the root's type and version set, and what write
// gives (its failure fails the save).
template <class Record>
int kesta_profile_save(mxml_node_t* data, const char* xmlType, int (*write)(mxml_node_t*, const Record*),
                       const Record* record)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", xmlType);
    mxmlElementSetAttr(data, "version", "1.0");
    return write(data, record);
}

#define KESTA_PROFILE_FORM_OVERRIDES(Class, Record, XmlType, stem)                                                \
    int Class::onInitImpl()                                                                                       \
    {                                                                                                             \
        return kestainit_##stem(static_cast<Record*>(getStoreBuffPtr()));                                         \
    }                                                                                                             \
    int Class::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)                  \
    {                                                                                                             \
        return kesta_profile_load(data, type, version, XmlType, mxml_load_##stem##_v1,                            \
                                  static_cast<Record*>(getStoreBuffPtr()));                                       \
    }                                                                                                             \
    int Class::onSaveImpl(mxml_node_t* data, const char*)                                                         \
    {                                                                                                             \
        return kesta_profile_save(data, XmlType, mxml_save_##stem##_v1, static_cast<Record*>(getStoreBuffPtr())); \
    }
