#include <moldo/MoldoExtension.h>

#include "MoldoModule.h"

namespace {
const std::string s_name = "Moldo Module";
const std::string s_comment = "Moldo Module";
const unsigned int kVersion = 1000000;
}  // namespace

MoldoExtension* MoldoExtension::s_instance = nullptr;

MoldoExtension* MoldoExtension::getInstance() {
    if (s_instance == nullptr) s_instance = new MoldoExtension();
    return s_instance;
}

void MoldoExtension::releaseInstance() {
    delete getInstance();
    s_instance = nullptr;
}

MoldoExtension::MoldoExtension() = default;

MoldoExtension::MoldoExtension(const MoldoExtension& other) : IExtension() { setProductID(other.getProductID()); }

MoldoExtension::~MoldoExtension() = default;

const std::string& MoldoExtension::getName() { return s_name; }

const std::string& MoldoExtension::getComment() { return s_comment; }

unsigned int MoldoExtension::getVersion() { return kVersion; }

HMODULE MoldoExtension::getModuleHandle() { return moldo::moduleHandle(); }

bool MoldoExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}
