// Text helpers shared by the log layouts.
#pragma once

#include <cstddef>
#include <string>

namespace garnox {

// The most bytes of text one log line holds: a value taken from a medium may be of any size.
constexpr size_t kLogLineLimit = 8192;

// One log line built piece by piece, at most `limit` bytes of text: what does not fit is counted,
// not written, and the count closes the line ("…(以下Nバイト省略)").
// A cut never splits a double-byte character or an escape.
class LogLine {
public:
    explicit LogLine(size_t limit = kLogLineLimit) : m_limit(limit) {}

    // The text as it stands.
    void add(const std::string& text);
    // Control characters become visible escapes ("\r", "\n", "\t" stays, others "\xHH"). A CP932
    // trail byte is never below 0x40 nor 0x7F, so the escapes never touch a character.
    void addEscaped(const std::string& text);
    // The line, with the count of what was left out.
    std::string take();

private:
    // Whether `piece`, the form of the source bytes from `at` to `end` of `text`, still fits;
    // when it does not, the rest of `text` from `at` is counted.
    bool fits(const char* piece, size_t size, const std::string& text, size_t at);

    std::string m_line;
    size_t m_limit;
    size_t m_leftOut = 0;
};

}  // namespace garnox
