// The printing extension object that getExtension hands to the core: "Inkra Module" or "VeskInkra
// Module", version 1000000. Its load registers the print controller as a default controller of
// the command framework; BrumeException when the product has no controller manager.
#pragma once

#include <brume/IExtension.h>

#include <string>

namespace brume {
template <class Extension>
class ExtensionRelease;
}

class PrintExtension : public IExtension {
public:
    static PrintExtension* getInstance();

    PrintExtension(const PrintExtension&) = delete;
    PrintExtension& operator=(const PrintExtension&) = delete;
    ~PrintExtension() override;

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

private:
    PrintExtension();

    friend class brume::ExtensionRelease<PrintExtension>;
    static void releaseInstance();

    static PrintExtension* s_instance;
};
