/*
 * Keeps one program-wide map from names to build functions; Find returns a copy of the function,
 * or logs an error and returns an empty one.
 */
#include "game/play/TemplateCatalog.h"

#include <unordered_map>

#include "engine/core/Debug.h"

namespace {

// The map is created at first use, so it exists however early a registration runs.
std::unordered_map<std::string, TemplateCatalog::Build>& Entries() {
    static std::unordered_map<std::string, TemplateCatalog::Build> entries;
    return entries;
}

}  // namespace

void TemplateCatalog::Register(const std::string& name, Build build) { Entries()[name] = std::move(build); }

bool TemplateCatalog::Contains(const std::string& name) { return Entries().contains(name); }

void TemplateCatalog::Clear() { Entries().clear(); }

TemplateCatalog::Build TemplateCatalog::Find(const std::string& name) {
    auto it = Entries().find(name);
    if (it != Entries().end()) return it->second;
    Debug::LogError("Missing template '" + name + "'; nothing is made");
    return {};
}
