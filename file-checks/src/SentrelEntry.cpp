// The library's load and unload and its one export for the core: the extension object.
#include <sentrel/SentrelExtension.h>

#include <brume/ExtensionEntry.h>

RZ_LIBRARY_TRACE("Sentrel")
RZ_EXTENSION_MODULE_HANDLE(sentrel)

namespace {
const std::string s_name = "Tarrow Module";
const std::string s_comment = "Tarrow Module";
const unsigned int kVersion = 1000000;
}  // namespace

SentrelExtension* SentrelExtension::m_pInstance = nullptr;

SentrelExtension* SentrelExtension::getInstance() {
    if (m_pInstance == nullptr) m_pInstance = new SentrelExtension();
    return m_pInstance;
}

void SentrelExtension::releaseInstance() {
    delete m_pInstance;
    m_pInstance = nullptr;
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

HMODULE SentrelExtension::getModuleHandle() { return sentrel::moduleHandle(); }

bool SentrelExtension::load(unsigned int productID) {
    setProductID(productID);
    return true;
}

RZ_EXTENSION_ENTRY(SentrelExtension)
