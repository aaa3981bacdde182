#include "QuentaPlatform.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <win32/text.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace quenta {

void ensurePlatform() {
    // A function-local static: thread-safe, once per process, never torn down at exit.
    static const bool started = (X::XMLPlatformUtils::Initialize(), true);
    (void)started;
}

std::u16string toXml(const std::string& cp932) { return rz::toUtf16(cp932); }

const std::u16string& nameXml(const std::string& name) {
    thread_local std::unordered_map<std::string, std::u16string> known;
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    if (known.size() >= 4096) known.clear();
    return known.emplace(name, toXml(name)).first->second;
}

std::string fromXml(const XMLCh* text) {
    if (text == nullptr) return std::string();
    return rz::fromUtf16(text);
}

const std::string& nameFromXml(const XMLCh* name) {
    struct Known {
        const XMLCh* key = nullptr;
        std::u16string utf16;
        std::string cp932;
    };
    // on the heap: the library's thread-local block must stay small to be loadable at run time
    thread_local std::unique_ptr<Known[]> known;
    if (!known) known.reset(new Known[256]);
    Known& entry = known[(reinterpret_cast<uintptr_t>(name) >> 3) & 255];
    const std::u16string_view now(name);
    if (entry.key != name || entry.utf16 != now) {
        entry.key = name;
        entry.utf16.assign(now.data(), now.size());
        entry.cp932 = rz::fromUtf16(now);
    }
    return entry.cp932;
}

void throwNullNode(const char* operation) {
    throw Xcs270XmlException(0, std::string(operation) + ": the node is null");
}

}  // namespace quenta

Xcs270XmlException::Xcs270XmlException(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

Xcs270XmlException::~Xcs270XmlException() = default;
