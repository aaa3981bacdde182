#include <tholm/TholmExtension.h>

#include "TholmModule.h"

namespace {
const std::string s_name = "Tholm Module";
const std::string s_comment = "Tholm Module";
const unsigned int kVersion = 1000000;
}  // namespace

TholmExtension* TholmExtension::getInstance() {
    // Lives until the process ends: the core may still ask it for its name while unloading.
    static TholmExtension* instance = new TholmExtension();
    return instance;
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
