// Named limit curves given by ordered (x, y) points: jitter tolerance masks
// (frequency in Hz against amplitude in UI, both axes logarithmic) and jitter
// transfer masks (frequency against gain in dB, logarithmic x, linear y).
// Built once at start-up and only read afterwards, by several threads at
// once, without a lock.
//
// The builders add the points in ascending x (two equal x make a vertical
// step), every x positive, and on a log/log list every y positive.
#pragma once

#include <memory>
#include <vector>

class CLineList {
public:
    class CCoord {
    public:
        CCoord(float x, float y) : m_fX(x), m_fY(y) {}
        virtual ~CCoord() = default;

        float getX() const { return m_fX; }
        float getY() const { return m_fY; }

    private:
        float m_fX;
        float m_fY;
    };

    using CPoints = std::vector<std::unique_ptr<CCoord>>;
    using const_iterator = CPoints::const_iterator;

    // The name is kept by reference and must outlive the list.
    explicit CLineList(const char* name) : m_pName(name) {}
    virtual ~CLineList();

    CLineList(const CLineList&) = delete;
    CLineList& operator=(const CLineList&) = delete;

    // The curve at x: the y of the first point with exactly this x, the
    // interpolation between the points around it, and 0.0 outside the
    // points, on an empty list, for a not-a-number x, and wherever the
    // points break the builders' rules so that no finite value results.
    virtual float getY(float x) const = 0;

    // Appends as given: neither sorted nor merged.
    void addPoint(float x, float y);

    const char* getName() const { return m_pName; }
    // The points in the order they were added.
    const_iterator begin() const { return m_points.begin(); }
    const_iterator end() const { return m_points.end(); }

protected:
    // Between the previous point p and the next point i, around x.
    using Interpolation = double (*)(const CCoord& p, const CCoord& i, double x);
    float InterpolateAt(float x, Interpolation interpolate) const;

private:
    CPoints m_points;
    const char* m_pName;
};

class CLogLogLineList : public CLineList {
public:
    explicit CLogLogLineList(const char* name) : CLineList(name) {}
    float getY(float x) const override;
};

class CLogLinLineList : public CLineList {
public:
    explicit CLogLinLineList(const char* name) : CLineList(name) {}
    float getY(float x) const override;
};
