// The form the feature records share: a store object of one store type whose
// content is one wire-image record (FeatureBlocks.h), zeroed at construction
// and by the clean-up, with a result's copy of the setup it ran with as a
// second record where it has one. The stored form of each record comes
// with its feature: until then a save or a load fails (step 51) and writes
// and reads nothing.
#pragma once

#include "store/features/FeatureBlocks.h"

template <class Base, int Type, class Record>
class CKestaFeatureStore : public Base {
public:
    explicit CKestaFeatureStore(int port) : Base(port) {}

    int getStoreType() override { return Type; }
    int isMxmlStore() override { return 0; }
    void* getStoreBuffPtr() override { return m_record.data(); }
    int onCleanOBJMembers() override
    {
        Base::onCleanOBJMembers();
        m_record = Record();
        return 0;
    }

protected:
    Record m_record;
};

template <class Base, int Type, class Setup, class Record>
class CKestaFeatureResult : public CKestaFeatureStore<Base, Type, Record> {
public:
    using CKestaFeatureStore<Base, Type, Record>::CKestaFeatureStore;

    int onCleanOBJMembers() override
    {
        CKestaFeatureStore<Base, Type, Record>::onCleanOBJMembers();
        m_setup = Setup();
        return 0;
    }

protected:
    Setup m_setup;
};
