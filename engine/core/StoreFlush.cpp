/*
 * Keeps one process-wide list of flush callbacks and another of reload listeners, and calls them
 * on request. Both lists draw ids from the same counter, which lets Remove take an id without
 * being told its kind. One mutex guards the lists, but callbacks run from a copy after it is
 * released, so they may register or remove entries without deadlock.
 */
#include "engine/core/StoreFlush.h"

#include <mutex>
#include <vector>

namespace {

struct Entry {
    int id;
    StoreFlush::When when;
    std::function<void()> flush;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<Entry> reloadListeners;
    int nextId = 1;
};

// Built on first use, so a store that registers during static initialisation finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A copy is run without the lock held: a flush may register or remove another.
void Run(bool everyOne) {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(TheRegistry().mutex);
        entries = TheRegistry().entries;
    }
    // An entry removed by an earlier callback of this round is still in the copy and is called
    // once more.
    for (const Entry& entry : entries)
        if (everyOne || entry.when == StoreFlush::When::EndOfFrame) entry.flush();
}

}  // namespace

int StoreFlush::Add(std::function<void()> flush, When when) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const int id = registry.nextId++;
    registry.entries.push_back({id, when, std::move(flush)});
    return id;
}

void StoreFlush::Remove(int id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [id](const Entry& entry) { return entry.id == id; });
    std::erase_if(registry.reloadListeners, [id](const Entry& entry) { return entry.id == id; });
}

void StoreFlush::EndOfFrame() { Run(false); }

int StoreFlush::AddReloadListener(std::function<void()> listener) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const int id = registry.nextId++;
    // `PauseAndQuit` only fills the field here: NotifyReloaded calls each listener whatever it
    // says.
    registry.reloadListeners.push_back({id, When::PauseAndQuit, std::move(listener)});
    return id;
}

void StoreFlush::NotifyReloaded() {
    std::vector<Entry> listeners;
    {
        std::lock_guard lock(TheRegistry().mutex);
        listeners = TheRegistry().reloadListeners;
    }
    for (const Entry& listener : listeners) listener.flush();
}

void StoreFlush::All() { Run(true); }
