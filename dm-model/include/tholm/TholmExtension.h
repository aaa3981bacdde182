// The ordering-documents model's extension object, handed to the core by getExtension. Loading
// records the product number and never fails, so the core keeps the library at start-up.
#pragma once

#include <brume/IExtension.h>

#include <string>

class TholmExtension : public IExtension {
public:
    // The one instance of the process, made on first use.
    static TholmExtension* getInstance();

    TholmExtension();
    ~TholmExtension() override;

    // "Tholm Module".
    const std::string& getName() override;
    const std::string& getComment() override;
    // 1000000.
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;
};
