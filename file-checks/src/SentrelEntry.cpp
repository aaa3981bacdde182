// The library's load and unload and its one export for the core: the extension object.
#include <sentrel/SentrelExtension.h>

#include <win32/module.h>

RZ_LIBRARY_TRACE("Sentrel")

namespace {
// Taken when the library is loaded, before any export is called.
const HMODULE s_module = RzThisModule();
const std::string s_name = "Tarrow Module";
const std::string s_comment = "Tarrow Module";
const unsigned int kVersion = 1000000;
}  // namespace

// Made after the trace, so undone before it: the unload deletes the instance. The pointer itself
// is left as it is; nothing of the library runs after this.
struct SentrelLoadHook {
    SentrelLoadHook() = default;
    ~SentrelLoadHook() { delete SentrelExtension::getInstance(); }
    SentrelLoadHook(const SentrelLoadHook&) = delete;
    SentrelLoadHook& operator=(const SentrelLoadHook&) = delete;
};

namespace {
const SentrelLoadHook s_loadHook;
}  // namespace

SentrelExtension* SentrelExtension::m_pInstance = nullptr;

SentrelExtension* SentrelExtension::getInstance() {
    if (m_pInstance == nullptr) m_pInstance = new SentrelExtension();
    return m_pInstance;
}

SentrelExtension::SentrelExtension() = default;

SentrelExtension::SentrelExtension(const SentrelExtension& other) : IExtension() { setProductID(other.getProductID()); }

SentrelExtension& SentrelExtension::operator=(const SentrelExtension& other) {
    setProductID(other.getProductID());
    return *this;
}

SentrelExtension::~SentrelExtension() = default;

const std::string& SentrelExtension::getName() { return s_name; }

const std::string& SentrelExtension::getComment() { return s_comment; }

unsigned int SentrelExtension::getVersion() { return kVersion; }

HMODULE SentrelExtension::getModuleHandle() { return s_module; }

bool SentrelExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}

extern "C" __attribute__((visibility("default"))) IExtension* getExtension() { return SentrelExtension::getInstance(); }
