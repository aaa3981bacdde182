#include "AxiometModule.h"

#include <axiomet/AxiometExtension.h>

namespace {
const std::string& moduleName() {
    static const std::string name("Axiomet Module");
    return name;
}
}  // namespace

AxiometExtension::AxiometExtension() = default;

AxiometExtension::~AxiometExtension() = default;

const std::string& AxiometExtension::getName() { return moduleName(); }

const std::string& AxiometExtension::getComment() { return moduleName(); }

unsigned int AxiometExtension::getVersion() { return 1000000; }

HMODULE AxiometExtension::getModuleHandle() { return axiometModule(); }

bool AxiometExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}
