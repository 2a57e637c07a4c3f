#pragma once

#include <string>
#include <string_view>
#include <vector>

// Named sorting layers drawn in the order they are defined; "Default" is always the first.
// A name never defined sorts with "Default" (and says so once in the log).
class SortingLayer {
public:
    static void Define(const std::vector<std::string>& namesInOrder);
    static int GetLayerValueFromName(std::string_view name);
    static const std::vector<std::string>& layers();
};
