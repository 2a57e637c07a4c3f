#pragma once

#include <string>
#include <typeinfo>

// A type's name as the code spells it ("UiSystem", "ParticleSystem"), for messages that name a
// type; `typeid(T).name()` alone is the compiler's mangled form.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
