#include <veskmoldo/VeskMoldoExtension.h>

#include "VeskMoldoModule.h"

namespace {
const std::string s_name = "VeskMoldo Module";
const unsigned int kVersion = 1000000;
}  // namespace

VeskMoldoExtension* VeskMoldoExtension::s_instance = nullptr;

VeskMoldoExtension* VeskMoldoExtension::getInstance() {
    if (s_instance == nullptr) s_instance = new VeskMoldoExtension();
    return s_instance;
}

void VeskMoldoExtension::releaseInstance() {
    delete s_instance;
    s_instance = nullptr;
}

VeskMoldoExtension::VeskMoldoExtension() = default;

VeskMoldoExtension::~VeskMoldoExtension() = default;

const std::string& VeskMoldoExtension::getName() { return s_name; }

const std::string& VeskMoldoExtension::getComment() { return s_name; }

unsigned int VeskMoldoExtension::getVersion() { return kVersion; }

HMODULE VeskMoldoExtension::getModuleHandle() { return veskmoldo::moduleHandle(); }

bool VeskMoldoExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}
