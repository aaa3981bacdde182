#include <fennix/FennixExtension.h>

#include "FennixModule.h"

namespace {
// Made when the library is loaded, before any export is called.
const std::string s_name = "Framework Module";
const std::string s_comment = "Framework Module";
}  // namespace

FennixExtension::FennixExtension() = default;
FennixExtension::~FennixExtension() = default;

const std::string& FennixExtension::getName() {
    return s_name;
}

const std::string& FennixExtension::getComment() {
    return s_comment;
}

unsigned int FennixExtension::getVersion() {
    return 1000000;
}

HMODULE FennixExtension::getModuleHandle() {
    return fennix::moduleHandle();
}

bool FennixExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}
