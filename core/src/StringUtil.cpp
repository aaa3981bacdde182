#include <brume/StringUtil.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

std::string formatString(const char* format, ...) {
    if (!format) return std::string();
    // The buffer starts small and doubles until the whole output fits.
    std::vector<char> buffer(64);
    for (;;) {
        va_list args;
        va_start(args, format);
        const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (written < 0) return std::string();  // an encoding error in the format
        if (static_cast<size_t>(written) < buffer.size()) return std::string(buffer.data(), written);
        buffer.resize(buffer.size() * 2);
    }
}

std::string replaceAll(const std::string& text, const std::string& oldText, const std::string& newText) {
    if (oldText.empty()) return text;
    std::string result;
    result.reserve(text.size());
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type at = text.find(oldText, from);
        if (at == std::string::npos) break;
        result.append(text, from, at - from);
        result += newText;
        from = at + oldText.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

namespace {
void blankControls(std::string& text) {
    for (char& c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = ' ';
    }
}
}  // namespace

std::string trimLeft(std::string text) {
    blankControls(text);
    const std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first);
}

std::string trimRight(std::string text) {
    blankControls(text);
    const std::string::size_type last = text.find_last_not_of(' ');
    if (last == std::string::npos) return std::string();
    text.erase(last + 1);
    return text;
}

unsigned int decimalNumber(const std::string& text) {
    return static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
}
