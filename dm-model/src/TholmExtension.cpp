#include <tholm/TholmExtension.h>

#include "TholmModule.h"

namespace {
const std::string s_name = "Tholm Module";
const std::string s_comment = "Tholm Module";
const unsigned int kVersion = 1000000;
}  // namespace

TholmExtension* TholmExtension::getInstance() {
    // Goes with the library: a pointer held only in the library's own data would be lost when the
    // library is unloaded, and its code with it.
    static TholmExtension instance;
    return &instance;
}

TholmExtension::TholmExtension() = default;
TholmExtension::~TholmExtension() = default;

const std::string& TholmExtension::getName() {
    return s_name;
}

const std::string& TholmExtension::getComment() {
    return s_comment;
}

unsigned int TholmExtension::getVersion() {
    return kVersion;
}

HMODULE TholmExtension::getModuleHandle() {
    return tholm::moduleHandle();
}

bool TholmExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}
