/*
 * Carries the named text, floating-point and integer values of an analytics event behind one base
 * type. The base holds the name and a nested final class for each kind holds the value, so a mixed
 * list can be kept through base pointers, while a reader that needs the typed value goes to the
 * concrete class. Name and value are set in the constructor and have no setter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace TremoGameKit::Analytics {

// A named value sent along with an analytics event.
class AnalyticsParameter {
public:
    virtual ~AnalyticsParameter() = default;
    const std::string& Name() const { return _name; }
    // "name=value", for the debug log.
    virtual std::string ToString() const = 0;

    class String;
    class Double;
    class Long;

protected:
    explicit AnalyticsParameter(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

class AnalyticsParameter::String final : public AnalyticsParameter {
public:
    String(std::string name, std::string value) : AnalyticsParameter(std::move(name)), _value(std::move(value)) {}
    const std::string& Value() const { return _value; }
    std::string ToString() const override { return Name() + "=" + _value; }

private:
    std::string _value;
};

class AnalyticsParameter::Double final : public AnalyticsParameter {
public:
    Double(std::string name, double value) : AnalyticsParameter(std::move(name)), _value(value) {}
    double Value() const { return _value; }
    // std::to_string writes six decimals: 0.5 under the name x gives "x=0.500000", and 0.0000001
    // shows as zero. Value() keeps the full precision.
    std::string ToString() const override { return Name() + "=" + std::to_string(_value); }

private:
    double _value;
};

class AnalyticsParameter::Long final : public AnalyticsParameter {
public:
    Long(std::string name, int64_t value) : AnalyticsParameter(std::move(name)), _value(value) {}
    int64_t Value() const { return _value; }
    std::string ToString() const override { return Name() + "=" + std::to_string(_value); }

private:
    int64_t _value;
};

}  // namespace TremoGameKit::Analytics
