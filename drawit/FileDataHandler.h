#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Reads and writes one JSON save file. A save never tears the file on disk: the text goes to a
// temporary file in the same folder, reaches the disk, and is renamed over the old one, so a
// crash or a full disk leaves the previous save whole.
class FileDataHandler {
public:
    FileDataHandler(std::filesystem::path dirPath, std::string fileName);

    std::filesystem::path _fullPath() const { return _dirPath / _fileName; }

    // None when there is no file (silently) or it cannot be read (logged). A file whose content
    // is damaged is moved aside first, so the next save does not destroy what it held.
    template <class T>
    std::optional<T> Load() const {
        const std::optional<std::string> text = ReadText();
        if (!text) return std::nullopt;
        try {
            return nlohmann::ordered_json::parse(*text).get<T>();
        } catch (const std::exception& error) {
            LogLoadError(error.what());
            KeepAside();
            return std::nullopt;
        }
    }

    // False when the save failed (logged); the file on disk is then the previous save.
    template <class T>
    bool Save(const T& data) const {
        std::string text;
        try {
            text = nlohmann::ordered_json(data).dump();
        } catch (const std::exception& error) {
            LogSaveError(error.what());
            return false;
        }
        return WriteText(text);
    }

private:
    std::filesystem::path _dirPath;
    std::string _fileName;

    std::optional<std::string> ReadText() const;
    bool WriteText(const std::string& text) const;
    void KeepAside() const;
    void LogLoadError(const std::string& error) const;
    void LogSaveError(const std::string& error) const;
};
