/*
 * Sends each event to the run report and, if one is installed, the journal. The report comes first
 * because the journal call moves the parameters away.
 */
#include "kit/services/AnalyticsBackend.h"

#include "engine/core/Report.h"
#include "kit/services/AnalyticsJournal.h"

namespace TremoGameKit::Analytics {

void AnalyticsBackend::LogEvent(const std::string& name, nlohmann::json parameters) {
    Report::Write("analytics", {{"service", "backend"}, {"name", name}, {"params", parameters}});
    if (AnalyticsJournal* journal = AnalyticsJournal::Current()) journal->Append("backend", name, std::move(parameters));
}

}  // namespace TremoGameKit::Analytics
