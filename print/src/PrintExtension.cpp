#include <inkra/InkraEdition.h>
#include <inkra/PrintController.h>
#include <inkra/PrintExtension.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ExtensionEntry.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

RZ_LIBRARY_TRACE(INKRA_LIBRARY_NAME)
RZ_EXTENSION_MODULE_HANDLE(inkra)
RZ_EXTENSION_ENTRY(PrintExtension)

namespace inkra {
HMODULE moduleHandle();
}

namespace {
const std::string s_name = INKRA_LIBRARY_NAME " Module";
const unsigned int kVersion = 1000000;
}  // namespace

PrintExtension* PrintExtension::s_instance = nullptr;

PrintExtension* PrintExtension::getInstance() {
    if (s_instance == nullptr) s_instance = new PrintExtension();
    return s_instance;
}

void PrintExtension::releaseInstance() {
    delete s_instance;
    s_instance = nullptr;
}

PrintExtension::PrintExtension() = default;

PrintExtension::~PrintExtension() = default;

const std::string& PrintExtension::getName() { return s_name; }

const std::string& PrintExtension::getComment() { return s_name; }

unsigned int PrintExtension::getVersion() { return kVersion; }

HMODULE PrintExtension::getModuleHandle() { return inkra::moduleHandle(); }

bool PrintExtension::load(unsigned int productID) {
    CoreMain* core = CoreMain::getInstance();
    auto* controllers = dynamic_cast<ControllerManager*>(
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_CONTROLLER}));
    if (controllers == nullptr) throw BrumeException();
    setProductID(productID);
    auto* controller = new PrintController(productID);
    if (controllers->appendDefaultController(controller)) return true;
    delete controller;
    return false;
}
