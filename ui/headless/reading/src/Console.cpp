/*
 * Converts a text to UTF-8 and writes it with its newline under one mutex shared by both streams,
 * so lines from different threads never mix; each is flushed at once.
 */
#include <readcheck/Console.h>

#include <win32/text.h>

#include <cstdio>
#include <mutex>

namespace console {
namespace {

std::mutex& lock() {
    static std::mutex instance;
    return instance;
}

void write(std::FILE* stream, const std::string& text) {
    const std::string line = rz::toUtf8(text) + "\n";
    std::lock_guard<std::mutex> guard(lock());
    std::fputs(line.c_str(), stream);
    std::fflush(stream);
}

}  // namespace

void say(const std::string& text) { write(stdout, text); }
void fail(const std::string& text) { write(stderr, text); }

}  // namespace console
