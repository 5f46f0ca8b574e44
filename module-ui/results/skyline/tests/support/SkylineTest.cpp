#include "module-ui/results/skyline/tests/support/SkylineTest.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/results/layers/LayerRows.h"

#include <gtest/gtest.h>

namespace skylinetest {

namespace {

using layers::always;

void InstallAll(CSkyObjects* objects, int port)
{
#define SKY_COLUMN(Column, Kind, Counted, Sdh, Sonet, Validity) \
    objects->Install(Counted, port);                            \
    objects->Install(Validity, port);
#define SKY_BAR(Column, Position, Sdh, Sonet, Kind, Current, Count, Validity, Target) \
    objects->Install(Current, port);                                                  \
    objects->Install(Count, port);                                                    \
    objects->Install(Validity, port);
#include "module-ui/results/skyline/SkylineColumns.def"
#undef SKY_COLUMN
#undef SKY_BAR
    objects->Install(ppParamSonetMode, port);
    // The start time: holding a value (0) after Clear, a measurement that
    // has started, so that the bars judge.
    objects->Install(ppResultStimCnt, port);
}

}  // namespace

CSkyObjects::CSkyObjects(std::initializer_list<int> ports)
{
    for (int port : ports) {
        InstallAll(this, port);
        Clear(port);
    }
}

CSkyObjects::~CSkyObjects()
{
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

const char* CSkyObjects::name()
{
    m_names.push_back("T" + std::to_string(m_names.size()));
    return m_names.back().c_str();
}

template <class T, class... TArgs>
T* CSkyObjects::put(T** array, int port, TArgs... args)
{
    if (array[port])
        return nullptr;
    T* object = new T(args...);
    array[port] = object;
    m_restore.emplace_back([array, port, object] {
        array[port] = nullptr;
        delete object;
    });
    return object;
}

void CSkyObjects::Install(CBoolParameter** array, int port)
{
    if (CBoolParameter* p = put(array, port, &m_manager, static_cast<const char*>(nullptr),
                                static_cast<CBoolParameter*>(nullptr), false))
        m_flags.emplace_back(port, p);
}

void CSkyObjects::Install(CBoolResult** array, int port)
{
    if (CBoolResult* r = put(array, port, &m_results, name(), false))
        m_clear.emplace_back(port, [r] {
            r->Write(false, 0);
            r->WriteSuppressed(false, 0);
        });
}

void CSkyObjects::Install(CUint32Result** array, int port)
{
    if (CUint32Result* r = put(array, port, &m_results, name(), false))
        m_clear.emplace_back(port, [r] { r->Write(0, 0); });
}

void CSkyObjects::Install(CUint64Result** array, int port)
{
    if (CUint64Result* r = put(array, port, &m_results, name(), false))
        m_clear.emplace_back(port, [r] { r->Write(0, 0); });
}

bool CSkyObjects::Set(CBoolParameter** array, bool value, int port)
{
    CBoolParameter* p = array[port];
    bool ours = false;
    for (const auto& f : m_flags)
        ours = ours || (f.first == port && f.second == p);
    if (!ours)
        return false;
    return widgetstest::Commit(p, value) && p->Read(0) == value;
}

void CSkyObjects::SetAll(bool value, int port)
{
    for (const auto& f : m_flags)
        if (f.first == port)
            widgetstest::Commit(f.second, value);
}

void CSkyObjects::Clear(int port)
{
    for (const auto& c : m_clear)
        if (c.first == port)
            c.second();
}

std::vector<SColumnOnPage> Columns(const CSDHSkyline& sky)
{
    std::vector<SColumnOnPage> columns;
    for (int c = 0; c < sky.GetCols(); ++c) {
        CSkylineCol* col = sky.getColumn(c);
        SColumnOnPage on{col->getName(), col->isValid(), {}, {}};
        for (int b = 0; b < CSDHSkyline::BARS; ++b)
            if (CSkylineBox* bar = sky.getBar(c, b))
                if (bar->isValid()) {
                    on.labels.push_back(bar->getName());
                    on.bars.push_back(bar);
                }
        columns.push_back(on);
    }
    return columns;
}

std::vector<std::string> Titles(const CSDHSkyline& sky)
{
    std::vector<std::string> titles;
    for (const SColumnOnPage& c : Columns(sky))
        titles.push_back(c.title);
    return titles;
}

}  // namespace skylinetest
