#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace TremoGameKit::Analytics {

// The analytics back end's client: an event is a flat name and optional parameters. This
// platform's stand-in delivers each to the journal as service "backend" and to the run report
// as kind "analytics".
class AnalyticsBackend {
public:
    static void LogEvent(const std::string& name, nlohmann::json parameters = nlohmann::json::object());
};

}  // namespace TremoGameKit::Analytics
