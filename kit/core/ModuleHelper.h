#pragma once

#include <string>
#include <vector>

#include "kit/core/Module.h"

namespace TremoGameKit {

// Names and project folders of the kit's modules.
class ModuleHelper {
public:
    static constexpr const char* kPathPrefix = "Assets/TremoGameKit/";

    static std::string GetName(Module module);
    // The editor-style path: "Assets/TremoGameKit/" and the module's folder.
    static std::string GetPath(Module module);
    // The modules, in declaration order, whose folder exists under the assets folder's
    // "TremoGameKit/".
    static std::vector<Module> GetInstalledModules();
};

}  // namespace TremoGameKit
