// The check engine's extension object, handed to the core by getExtension: one instance per
// process, made on first use and deleted when the library is unloaded. Loading records the
// product number and never fails.
#pragma once

#include <brume/IExtension.h>

#include <string>

namespace brume {
template <class Extension>
class ExtensionRelease;
}

class MoldoExtension : public IExtension {
public:
    static MoldoExtension* getInstance();

    MoldoExtension(const MoldoExtension& other);
    MoldoExtension& operator=(const MoldoExtension&) = delete;
    ~MoldoExtension() override;

    // "Moldo Module".
    const std::string& getName() override;
    const std::string& getComment() override;
    // 1000000.
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

private:
    MoldoExtension();

    // The library's unload deletes the instance (making one first when none was asked for).
    friend class brume::ExtensionRelease<MoldoExtension>;
    static void releaseInstance();

    static MoldoExtension* s_instance;
};
