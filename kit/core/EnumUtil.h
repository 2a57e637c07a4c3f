#pragma once

#include <array>
#include <vector>

// The game's enumerations list their values here, in declaration order:
//   template <> struct EnumValues<PerkType> {
//       static constexpr std::array values{PerkType::Length, PerkType::Damage, ...};
//   };
template <class T>
struct EnumValues;

class EnumUtil {
public:
    template <class T>
    static std::vector<T> GetValues() {
        const auto& values = EnumValues<T>::values;
        return std::vector<T>(values.begin(), values.end());
    }
};
