#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// The cells of a grid (cell (x, y) covers [x, x + 1] × [y, y + 1]) that a capsule overlaps, row by
// row. A capsule is convex, so within one row the cells it touches are the run between the
// leftmost and rightmost points of its slice of that row; the slice of the round ends and of the
// middle rectangle are found by arithmetic, with no distance test per cell.
class CapsuleCells {
public:
    // Calls rowFn(y, firstX, lastX) for every row the capsule a–b of `radius` reaches, with the
    // run clipped to a width × height grid (rows with an empty run are skipped).
    template <class RowFn>
    static void ForEachRow(glm::vec2 a, glm::vec2 b, float radius, int width, int height, RowFn&& rowFn) {
        if (!(radius >= 0.0f) || width <= 0 || height <= 0) return;
        const float low = std::min(a.y, b.y) - radius, high = std::max(a.y, b.y) + radius;
        const int firstRow = std::max(0, static_cast<int>(std::floor(low)));
        const int lastRow = std::min(height - 1, static_cast<int>(std::ceil(high)) - 1);
        for (int y = firstRow; y <= lastRow; ++y) {
            const Span span = Slice(a, b, radius, static_cast<float>(y), static_cast<float>(y + 1));
            if (!(span.low <= span.high)) continue;
            const int firstX = std::max(0, static_cast<int>(std::floor(span.low)));
            const int lastX = std::min(width - 1, static_cast<int>(std::ceil(span.high)) - 1);
            if (firstX <= lastX) rowFn(y, firstX, lastX);
        }
    }

    struct Span {
        float low = INFINITY;
        float high = -INFINITY;
        void Add(float x) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
    };

    // The x-extent of the capsule within the strip y0 ≤ y ≤ y1 (empty: low > high).
    static Span Slice(glm::vec2 a, glm::vec2 b, float radius, float y0, float y1) {
        Span span;
        AddDisc(span, a, radius, y0, y1);
        AddDisc(span, b, radius, y0, y1);
        const glm::vec2 along = b - a;
        const float length = glm::length(along);
        if (length <= 0.0f) return span;
        const glm::vec2 side = glm::vec2(-along.y, along.x) * (radius / length);
        const glm::vec2 corners[4] = {a + side, b + side, b - side, a - side};
        for (int i = 0; i < 4; ++i) AddEdge(span, corners[i], corners[(i + 1) % 4], y0, y1);
        return span;
    }

private:
    static void AddDisc(Span& span, glm::vec2 centre, float radius, float y0, float y1) {
        const float dy = std::clamp(centre.y, y0, y1) - centre.y;
        const float squared = radius * radius - dy * dy;
        if (squared < 0.0f) return;
        const float half = std::sqrt(squared);
        span.Add(centre.x - half);
        span.Add(centre.x + half);
    }

    // The part of edge p–q inside the strip: its two ends bound the slice of the rectangle.
    static void AddEdge(Span& span, glm::vec2 p, glm::vec2 q, float y0, float y1) {
        const float dy = q.y - p.y;
        if (dy == 0.0f) {
            if (p.y >= y0 && p.y <= y1) {
                span.Add(p.x);
                span.Add(q.x);
            }
            return;
        }
        float t0 = (y0 - p.y) / dy, t1 = (y1 - p.y) / dy;
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::max(t0, 0.0f);
        t1 = std::min(t1, 1.0f);
        if (t0 > t1) return;
        span.Add(p.x + (q.x - p.x) * t0);
        span.Add(p.x + (q.x - p.x) * t1);
    }
};
