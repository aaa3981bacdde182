// The client edition's engine extension object, handed to the core by getExtension: one instance
// per process, made on first use and deleted when the library is unloaded. Loading records the
// product number and never fails.
#pragma once

#include <brume/IExtension.h>

#include <string>

namespace brume {
template <class Extension>
class ExtensionRelease;
}

class VeskMoldoExtension : public IExtension {
public:
    static VeskMoldoExtension* getInstance();

    VeskMoldoExtension(const VeskMoldoExtension&) = delete;
    VeskMoldoExtension& operator=(const VeskMoldoExtension&) = delete;
    ~VeskMoldoExtension() override;

    // "VeskMoldo Module".
    const std::string& getName() override;
    const std::string& getComment() override;
    // 1000000.
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

private:
    VeskMoldoExtension();

    friend class brume::ExtensionRelease<VeskMoldoExtension>;
    static void releaseInstance();

    static VeskMoldoExtension* s_instance;
};
