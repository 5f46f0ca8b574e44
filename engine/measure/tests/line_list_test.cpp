// Limit curves: lookups inside, on and outside the points, on vertical steps
// and for a not-a-number frequency, on both kinds of axes; names and points
// as given.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/measure/LineList.h"

namespace {

enum EKind { LOGLOG, LOGLIN };

using Points = std::vector<std::pair<float, float>>;

std::unique_ptr<CLineList> Build(EKind kind, const Points& points)
{
    std::unique_ptr<CLineList> list;
    if (kind == LOGLOG)
        list.reset(new CLogLogLineList("mask"));
    else
        list.reset(new CLogLinLineList("mask"));
    for (const auto& p : points)
        list->addPoint(p.first, p.second);
    return list;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SLookup {
    const char* what;
    EKind kind;
    Points points;
    float x;
    float expected;  // exact float
};

// A tolerance mask with a vertical step at 100 Hz, flat on either side.
const Points kStep = {{10.0f, 1.5f}, {100.0f, 1.5f}, {100.0f, 0.2f}, {1000.0f, 0.2f}};
const Points kTwo = {{10.0f, 1.0f}, {1000.0f, 100.0f}};

TEST(LineListTest, LookupTable)
{
    const SLookup cases[] = {
        {"empty log/log", LOGLOG, {}, 100.0f, 0.0f},
        {"empty log/lin", LOGLIN, {}, 100.0f, 0.0f},
        {"empty, NaN", LOGLOG, {}, kNaN, 0.0f},
        {"below the first point", LOGLOG, kTwo, 9.99f, 0.0f},
        {"below the first point, log/lin", LOGLIN, kTwo, 1.0f, 0.0f},
        {"on the first point", LOGLOG, kTwo, 10.0f, 1.0f},
        {"on the last point", LOGLIN, kTwo, 1000.0f, 100.0f},
        {"above the last point", LOGLOG, kTwo, 1000.5f, 0.0f},
        {"above the last point, log/lin", LOGLIN, kTwo, 1e6f, 0.0f},
        {"one point, on it", LOGLOG, {{50.0f, 3.0f}}, 50.0f, 3.0f},
        {"one point, above it", LOGLOG, {{50.0f, 3.0f}}, 60.0f, 0.0f},
        // Hand values: L = 0 + (2 - 1) * (2 - 0) / (3 - 1) = 1; 1 + (2 - 1) * 99 / 2.
        {"log/log between", LOGLOG, kTwo, 100.0f, 10.0f},
        {"log/lin between", LOGLIN, kTwo, 100.0f, 50.5f},
        {"log/log falling", LOGLOG, {{10.0f, 1000.0f}, {1000.0f, 10.0f}}, 100.0f, 100.0f},
        {"log/lin in dB", LOGLIN, {{10.0f, -20.0f}, {1000.0f, 0.0f}}, 100.0f, -10.0f},
        // 10^log10(1.5) misses 1.5 in double; rounded to float it is 1.5.
        {"log/log flat segment", LOGLOG, kStep, 50.0f, 1.5f},
        {"on a step: the first of its points", LOGLOG, {{100.0f, 1.5f}, {100.0f, 0.2f}}, 100.0f, 1.5f},
        {"on a step inside a mask", LOGLOG, kStep, 100.0f, 1.5f},
        {"just below a step: towards its first point", LOGLOG, kStep, 99.0f, 1.5f},
        {"just above a step: from its second point", LOGLOG, kStep, 101.0f, 0.2f},
        {"on a step, log/lin", LOGLIN, kStep, 100.0f, 1.5f},
        {"NaN on a mask", LOGLOG, kStep, kNaN, 0.0f},
        {"NaN on a mask, log/lin", LOGLIN, kTwo, kNaN, 0.0f},
        // Off the builders' rules: no finite value, so no limit.
        {"log/log with a zero y", LOGLOG, {{10.0f, 0.0f}, {1000.0f, 100.0f}}, 100.0f, 0.0f},
    };
    for (const SLookup& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CLineList> list = Build(c.kind, c.points);
        EXPECT_EQ(list->getY(c.x), c.expected);
    }
}

TEST(LineListTest, KeepsNameAndPointsAsGiven)
{
    static const char kName[] = "G.823 2048 kbit/s";
    CLogLinLineList list(kName);
    EXPECT_EQ(list.getName(), kName) << "the very pointer";
    EXPECT_EQ(list.begin(), list.end());

    // Neither sorted nor merged.
    const Points points = {{100.0f, 1.0f}, {10.0f, 2.0f}, {10.0f, 2.0f}, {-1.0f, 0.0f}};
    for (const auto& p : points)
        list.addPoint(p.first, p.second);
    Points walked;
    for (CLineList::const_iterator it = list.begin(); it != list.end(); ++it)
        walked.emplace_back((*it)->getX(), (*it)->getY());
    EXPECT_EQ(walked, points);
}

}  // namespace
