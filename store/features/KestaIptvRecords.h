// The IPTV records: the probe profile (a channel table that stores nothing of
// its own) and the analysis setup, and the probe and analysis results, which
// keep the analyser's last report whole. The analysis result also holds a
// copy of the setup it ran with and the result form a stored document is
// read into. The IPTV sub-client of a network port owns one of each, on any
// port of 1 or more.
//
// The analysis setup is stored as one element "iptvsetup" under the root
// "data" of type "iptv-analys-setup", version "1.0"; an analysis result
// stores its network context, that element from its setup copy and three
// elements of the values of one program of its report (KestaIptvXml.h).
// Saving an analysis result also fills its form from the report, so that
// the HTML copy made after the save shows what the file holds.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/features/FeatureDocHtml.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/strtable/QuorStrTable.h"

// Sizes of the reports the results take.
constexpr int KESTA_IPTV_PROBE_REPORT_SIZE = stIPC_IPTV_probe::kSize;
constexpr int KESTA_IPTV_ANALYS_REPORT_SIZE = stIPC_IPTV_analys::kSize;

// Any document loads, and changes nothing; a saved one holds only the root.
class CKestaProfile_IpIPTV_Probe : public CKestaFeatureStore<CKestaStore_Profile, 10400, stIPC_IPTV_probe> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override { return 0; }
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

class CKestaProfile_IpIPTV_Analys : public CKestaFeatureStore<CKestaStore_Profile, 10401, stIPTV_analys_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int onRegOBJMembers() override { return 0; }
    // A new profile's values; 0.
    int onInitImpl() override;
    // -1, the record unchanged, for a document of another type or version
    // than "1.0", or without "iptvsetup".
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1 when the element cannot be written.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

// The report of an IPTV result: its index title, the "meassetup" and
// "measresult" sections' links and headings; the result gives the tables.
template <class Base>
class CKestaIptvResultDoc : public Base {
public:
    using Base::Base;

    int getDocIndexTitle(char* out) override
    {
        kesta_feature_copy_title(g_strIptvIndex, out);
        return 0;
    }
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override
    {
        kesta_feature_index_link(out, anchor, "meassetup", g_strIptvSetupTitle);
        return 0;
    }
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override
    {
        kesta_feature_index_link(out, anchor, "measresult", g_strIptvResultTitle);
        return 0;
    }
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override
    {
        const SFeatureAnchor a(anchor, "meassetup");
        if (kesta_feature_heading(out, a, g_strIptvSetupTitle, kHeadingSize))
            onDumpSetupTable(out, a.id, kTableSize);
        return 0;
    }
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override
    {
        const SFeatureAnchor a(anchor, "measresult");
        if (kesta_feature_heading(out, a, g_strIptvResultTitle, kHeadingSize))
            onDumpResultTable(out, a.id, kTableSize);
        return 0;
    }

protected:
    // The section's table below its heading.
    virtual void onDumpSetupTable(FILE* out, const char* id, int size) = 0;
    virtual void onDumpResultTable(FILE* out, const char* id, int size) = 0;

private:
    static constexpr int kHeadingSize = 4;
    static constexpr int kTableSize = 4;
};

// Stores and shows only its bases' parts and two empty headings.
class CKestaResult_IpIPTV_Probe
    : public CKestaIptvResultDoc<CKestaFeatureStore<CKestaResult_IpTools, 12400, stIPC_IPTV_probe>> {
public:
    using CKestaIptvResultDoc::CKestaIptvResultDoc;

    int isMxmlStore() override { return 1; }
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;

    // Copies a report of at least its size whole; shorter or null data are
    // ignored. 0.
    int addProbeReport(const void* data, int length);
    // The report zeroed; 0.
    int cleanTestResult();

protected:
    void onDumpSetupTable(FILE* out, const char* id, int size) override;
    void onDumpResultTable(FILE* out, const char* id, int size) override;
};

// getStoreBuffPtr is the report.
class CKestaResult_IpIPTV_Analys
    : public CKestaIptvResultDoc<
          CKestaFeatureResult<CKestaResult_IpTools, 12401, stIPTV_analys_setup, stIPC_IPTV_analys>> {
public:
    using CKestaIptvResultDoc::CKestaIptvResultDoc;

    int isMxmlStore() override { return 1; }
    int onCleanOBJMembers() override;
    // A whole setup record copied in; null changes nothing. 0.
    int setResult_meassetup(const void* setup) override;
    // 0 whatever the document holds: a missing part leaves it, or the rest
    // of the form, empty.
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    // -1 when the elements cannot be written.
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;

    // The same with the analysis report; the setup copy and the form stay.
    int addAnalysReport(const void* data, int length);
    // The report and the form zeroed, the setup copy kept; 0.
    int cleanTestResult();

protected:
    void onDumpSetupTable(FILE* out, const char* id, int size) override;
    void onDumpResultTable(FILE* out, const char* id, int size) override;

    stIPTV_analys_result m_form;
};
