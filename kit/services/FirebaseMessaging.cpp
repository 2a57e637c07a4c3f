/*
 * Hands out the registration token and passes messages on through two process-wide events.
 * Activate raises the token event before it returns, so listeners have to be added first. The
 * token comes from the data folder when the file there holds a well-formed one; otherwise a fresh
 * one is made and written. A failed write costs a warning, and the caller still gets the token.
 */
#include "kit/services/FirebaseMessaging.h"

#include <cctype>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace TremoGameKit::Firebase {

namespace {

constexpr size_t kTokenLength = 64;  // 32 random bytes in hex

// Tests the form alone: exactly 64 hex digits, in either case. An empty or cut-off line fails on
// its length.
bool LooksLikeToken(const std::string& text) {
    if (text.size() != kTokenLength) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string NewToken() {
    std::random_device entropy;
    static const char* digits = "0123456789abcdef";
    std::string token;
    // Each draw gives one digit from its low four bits: 0x2B & 0xF is 11, which is 'b'.
    for (size_t i = 0; i < kTokenLength; ++i) token += digits[entropy() & 0xF];
    return token;
}

}  // namespace

Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    static Event<const std::string&> event;
    return event;
}

Event<const FirebaseMessage&>& FirebaseMessaging::MessageReceived() {
    static Event<const FirebaseMessage&> event;
    return event;
}

void FirebaseMessaging::Activate() { TokenReceived().Invoke(RegistrationToken(Application::persistentDataPath())); }

void FirebaseMessaging::Deliver(const FirebaseMessage& message) { MessageReceived().Invoke(message); }

std::string FirebaseMessaging::RegistrationToken(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kTokenFile;
    std::string token;
    // getline leaves the line feed out, so the 65 bytes written below read back as 64 characters.
    // Without a file the token stays empty.
    if (std::ifstream in(file); in) std::getline(in, token);
    if (LooksLikeToken(token)) return token;
    std::error_code ec;
    // A missing file is the normal first run and gets no warning.
    if (std::filesystem::exists(file, ec))
        Debug::LogWarning(file.string() + " does not hold a registration token; a new one replaces it");
    token = NewToken();
    std::filesystem::create_directories(dataFolder, ec);
    // The token is the device's push address: readable by its owner only.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string line = token + "\n";
    if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        Debug::LogWarning(file.string() + " cannot be written; the registration token lasts this run only");
    if (fd >= 0) close(fd);
    return token;
}

}  // namespace TremoGameKit::Firebase
