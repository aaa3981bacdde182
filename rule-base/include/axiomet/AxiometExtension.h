// The rule base's extension object, made on the first getExtension and deleted when the library
// is unloaded. Its load only records the product.
#pragma once

#include <brume/IExtension.h>

#include <string>

class AxiometExtension : public IExtension {
public:
    AxiometExtension();
    ~AxiometExtension() override;
    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

    AxiometExtension(const AxiometExtension&) = delete;
    AxiometExtension& operator=(const AxiometExtension&) = delete;
};
