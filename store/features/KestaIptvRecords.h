// The IPTV records: the probe profile (a channel table that stores nothing of
// its own) and the analysis setup, and the probe and analysis results, which
// keep the analyser's last report whole. The analysis result also holds a
// copy of the setup it ran with and the result form a stored document is
// read into. The IPTV sub-client of a network port owns one of each, on any
// port of 1 or more.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaResult_IpTools.h"

// Sizes of the reports the results take.
constexpr int KESTA_IPTV_PROBE_REPORT_SIZE = stIPC_IPTV_probe::kSize;
constexpr int KESTA_IPTV_ANALYS_REPORT_SIZE = stIPC_IPTV_analys::kSize;

class CKestaProfile_IpIPTV_Probe : public CKestaFeatureStore<CKestaStore_Profile, 10400, stIPC_IPTV_probe> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};
class CKestaProfile_IpIPTV_Analys : public CKestaFeatureStore<CKestaStore_Profile, 10401, stIPTV_analys_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};

class CKestaResult_IpIPTV_Probe : public CKestaFeatureStore<CKestaResult_IpTools, 12400, stIPC_IPTV_probe> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
    // Copies a report of at least its size whole; shorter or null data are
    // ignored. 0.
    int addProbeReport(const void* data, int length);
};

// getStoreBuffPtr is the report.
class CKestaResult_IpIPTV_Analys
    : public CKestaFeatureResult<CKestaResult_IpTools, 12401, stIPTV_analys_setup, stIPC_IPTV_analys> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
    // The same with the analysis report; the setup copy and the form stay.
    int addAnalysReport(const void* data, int length);
    int onCleanOBJMembers() override;

protected:
    stIPTV_analys_result m_form;
};
