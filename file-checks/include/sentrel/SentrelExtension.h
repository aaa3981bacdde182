// The file-kind checks' extension object, handed to the core by getExtension: one instance per
// process, made on first use and deleted when the library is unloaded. The library makes no
// managers; it is loaded for the classes it exports. Loading records the product number.
#pragma once

#include <brume/IExtension.h>

#include <string>

class SentrelExtension : public IExtension {
public:
    static SentrelExtension* getInstance();
    // Deletes the instance and clears the pointer (when the library unloads).
    static void releaseInstance();

    SentrelExtension(const SentrelExtension& other);
    SentrelExtension& operator=(const SentrelExtension& other);
    ~SentrelExtension() override;

    // "Tarrow Module".
    const std::string& getName() override;
    const std::string& getComment() override;
    // 1000000.
    unsigned int getVersion() override;
    HMODULE getModuleHandle() override;
    bool load(unsigned int productID) override;

    static SentrelExtension* m_pInstance;

private:
    SentrelExtension();

    // The library's unload deletes the instance (making one first when none was asked for).
    friend struct SentrelLoadHook;
};
