#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

// The templates that settings name (weapons, flames, effects): the scene builders register them
// by name, the play code resolves the names it reads from the settings.
class TemplateCatalog {
public:
    using Build = std::function<GameObject*()>;

    // A later registration of the same name replaces the earlier one.
    static void Register(const std::string& name, Build build);
    static bool Contains(const std::string& name);
    static void Clear();

    // Builds the named object and hands back its `T`; empty (with an error naming the template)
    // when the name is unknown.
    template <class T>
    static Template<T> Get(const std::string& name) {
        Build build = Find(name);
        if (!build) return {};
        return Template<T>([build = std::move(build), name]() -> T* {
            GameObject* made = build();
            if (!made) return nullptr;
            if constexpr (std::is_same_v<T, GameObject>) {
                return made;
            } else {
                T* component = made->GetComponent<T>();
                if (!component) Debug::LogError("Template '" + name + "' has no " + TypeName<T>() + " on its root");
                return component;
            }
        });
    }

    // An empty name means "none" and is no error.
    template <class T>
    static Template<T> GetOptional(const std::string& name) {
        return name.empty() ? Template<T>() : Get<T>(name);
    }

private:
    static Build Find(const std::string& name);
};
