/*
 * Defines the two quality tiers and their names, with "Unknown" for other values.
 */
#pragma once

#include <cstdint>

enum class QualityTier : int32_t { Low = 0, Medium = 1 };

inline const char* QualityTierName(QualityTier tier) {
    switch (tier) {
        case QualityTier::Low: return "Low";
        case QualityTier::Medium: return "Medium";
    }
    return "Unknown";
}
