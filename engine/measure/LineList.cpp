#include "engine/measure/LineList.h"

#include <cmath>

namespace {

// In double precision from the float points, with decimal logarithms.
double LogLog(const CLineList::CCoord& p, const CLineList::CCoord& i, double x)
{
    const double lp = std::log10(static_cast<double>(p.getY()));
    const double li = std::log10(static_cast<double>(i.getY()));
    const double xp = std::log10(static_cast<double>(p.getX()));
    const double xi = std::log10(static_cast<double>(i.getX()));
    return std::pow(10.0, lp + (std::log10(x) - xp) * (li - lp) / (xi - xp));
}

double LogLin(const CLineList::CCoord& p, const CLineList::CCoord& i, double x)
{
    const double yp = p.getY();
    const double yi = i.getY();
    const double xp = std::log10(static_cast<double>(p.getX()));
    const double xi = std::log10(static_cast<double>(i.getX()));
    return yp + (std::log10(x) - xp) * (yi - yp) / (xi - xp);
}

}  // namespace

CLineList::~CLineList()
{
    m_points.clear();
}

void CLineList::addPoint(float x, float y)
{
    m_points.emplace_back(new CCoord(x, y));
}

float CLineList::InterpolateAt(float x, Interpolation interpolate) const
{
    const CCoord* previous = nullptr;
    for (const std::unique_ptr<CCoord>& point : m_points) {
        if (x == point->getX())
            return point->getY();
        if (point->getX() > x) {
            if (previous == nullptr)
                return 0.0f;  // below the first point
            const float value = static_cast<float>(interpolate(*previous, *point, x));
            // Points off the builders' rules (x or a log y not positive) give
            // no finite value: no limit there, as outside the curve.
            return std::isfinite(value) ? value : 0.0f;
        }
        previous = point.get();
    }
    return 0.0f;
}

float CLogLogLineList::getY(float x) const
{
    return InterpolateAt(x, LogLog);
}

float CLogLinLineList::getY(float x) const
{
    return InterpolateAt(x, LogLin);
}
