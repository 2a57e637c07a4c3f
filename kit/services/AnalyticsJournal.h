#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace TremoGameKit::Analytics {

// Where the analytics services' stand-ins deliver: "analytics.jsonl" in the data folder, one
// JSON object per line ({"service", "name", "params", "time"}). A thread of its own does the
// writing, so a frame never waits for the disk. Each batch of whole lines goes out in one
// append, so a killed game leaves every earlier line intact and at most a torn last one, which
// the next run cuts off before it appends. A pause and the way out flush it.
class AnalyticsJournal final : public EngineSystem {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsJournal(std::filesystem::path file);
    ~AnalyticsJournal() override;  // writes what is left

    // The journal of the running engine, if one was installed.
    static AnalyticsJournal* Current();
    static AnalyticsJournal& Install(Engine& engine, const std::filesystem::path& dataFolder);

    // Queues one line; returns at once.
    void Append(const std::string& service, const std::string& name, nlohmann::json params);
    // Returns once everything queued so far is on disk.
    void Flush();

    const std::filesystem::path& file() const { return _file; }

private:
    void Run();
    void OpenFile();
    void WriteBatch(const std::string& batch);

    std::filesystem::path _file;
    int _fd = -1;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::string _queued;
    uint64_t _queuedLines = 0;
    uint64_t _writtenLines = 0;
    bool _stopping = false;
    std::thread _thread;
    int _flushId = -1;
};

}  // namespace TremoGameKit::Analytics
