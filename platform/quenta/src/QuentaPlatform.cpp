#include "QuentaPlatform.h"

#include <win32/text.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <array>
#include <cstdint>

namespace quenta {

void ensurePlatform() {
    // A function-local static: thread-safe, once per process, never torn down at exit.
    static const bool started = (X::XMLPlatformUtils::Initialize(), true);
    (void)started;
}

std::u16string toXml(const std::string& cp932) { return rz::toUtf16(cp932); }

std::string fromXml(const XMLCh* text) {
    if (text == nullptr) return std::string();
    return rz::fromUtf16(text);
}

std::string nameFromXml(const XMLCh* name) {
    if (name == nullptr) return std::string();
    struct Known {
        const XMLCh* at = nullptr;
        std::u16string text;
        std::string converted;
    };
    // by the address of the document's copy; the text is compared too, as a later document may
    // keep another name at the same address
    thread_local std::array<Known, 256> known;
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(name) >> 4) % known.size()];
    if (slot.at == name) {
        size_t i = 0;
        while (i < slot.text.size() && name[i] == slot.text[i]) ++i;
        if (i == slot.text.size() && name[i] == 0) return slot.converted;
    }
    slot.text = name;
    slot.converted = rz::fromUtf16(slot.text);
    slot.at = name;
    return slot.converted;
}

void throwNullNode(const char* operation) {
    throw Xcs270XmlException(0, std::string(operation) + ": the node is null");
}

}  // namespace quenta

Xcs270XmlException::Xcs270XmlException(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

Xcs270XmlException::~Xcs270XmlException() = default;
