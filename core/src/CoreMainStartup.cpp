// Start-up of a product. The configuration steps (command line, master folder copy, the product
// configuration file, extensions and add-ins) are still to come; until then a product is only
// made active.
#include <brume/CoreMain.h>

void CoreMain::initialize(unsigned int productID) {
    CoreMain* core = getInstance();
    if (!core) return;
    if (core->isInitProduct(productID) && core->getActiveProductID() == productID) return;
    core->setActiveProductID(productID);
    core->initProduct(productID);
    core->setCopyOnlySelectSpec(productID);
}

void CoreMain::initProduct(unsigned int) {}

bool CoreMain::loadConfigFile(unsigned int) { return true; }

bool CoreMain::loadExtensionLibrary(unsigned int) { return true; }

bool CoreMain::loadAddInLibrary(unsigned int) { return true; }

void CoreMain::setCopyOnlySelectSpec(unsigned int productID) {
    const std::string::size_type at = m_commandLine.find("-O");
    m_copyOnlySelect[productID] =
        at != std::string::npos && at + 2 < m_commandLine.size() && (m_commandLine[at + 2] == '1');
}

bool CoreMain::getCopyOnlySelectSpec(unsigned int productID) {
    CoreMain* core = getInstance();
    if (!core) return false;
    const auto it = core->m_copyOnlySelect.find(productID);
    return it != core->m_copyOnlySelect.end() && it->second;
}

std::string CoreMain::getCommandLine() {
    CoreMain* core = getInstance();
    return core ? core->m_commandLine : std::string();
}
