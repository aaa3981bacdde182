// The command framework's extension object, handed to the core by getExtension.
#pragma once

#include <brume/IExtension.h>

#include <string>

class FennixExtension : public IExtension {
public:
    FennixExtension();
    ~FennixExtension() override;

    // "Framework Module".
    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    // Records the product number; the framework needs nothing else done at load.
    bool load(unsigned int productID) override;

    FennixExtension(const FennixExtension&) = delete;
    FennixExtension& operator=(const FennixExtension&) = delete;
};
