// An extension whose default controller writes what reaches it to the file named by
// OMBREL_TEST_RECORD, one line each. On the start command it also records the other program's
// setting as it reads while the shell runs, then sends the frame two menu commands: 0x6001, which
// it enables, and 0x6002, which it disables in the update pass. It records the host flags too.
#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>

#include <brume/CoreMain.h>
#include <brume/IExtension.h>

#include <mfc/cmdui.h>
#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/module.h>
#include <win32/registry.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void record(const std::string& line) {
    const char* file = std::getenv("OMBREL_TEST_RECORD");
    if (file == nullptr) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << "\n";
}

std::string otherProgramSetting() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvane\\Quibo\\Hexley.ini\\Hexley", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return "none";
    unsigned char data[64];
    DWORD type = 0;
    DWORD size = sizeof data;
    std::string text = "none";
    if (RegQueryValueEx(key, "ShowErrorLogCheck", nullptr, &type, data, &size) == ERROR_SUCCESS) {
        text = std::to_string(type) + ":" + std::string(reinterpret_cast<char*>(data), size);
    }
    RegCloseKey(key);
    return text;
}

// The application object's host flags, one digit each, or "none" without the interface.
std::string hostFlags() {
    const CHostApp* host = AfxGetHostApp();
    if (host == nullptr) return "none";
    std::string flags;
    for (bool flag : {host->firstPassDone(), host->keepRegistrySettings(), host->keepRegistryConversion(),
                      host->keepMakerFolder(), host->keepProductFolder(), host->keepSettingsFolder()})
        flags += flag ? '1' : '0';
    return flags;
}

class RecordingController : public Controller {
public:
    explicit RecordingController(unsigned int productID) : Controller(productID) {}
    int OnCommand(unsigned int commandID, void* data) override {
        if (commandID == 0x8101) {
            record(std::string("start ") + static_cast<const char*>(data));
            record("setting " + otherProgramSetting());
            CWnd* main = AfxGetMainWnd();
            record("host " + hostFlags());
            record(std::string("visible ") + (main != nullptr && main->IsWindowVisible() ? "1" : "0"));
            if (main != nullptr) {
                main->SendMessage(WM_COMMAND, 0x6001, 0);
                main->SendMessage(WM_COMMAND, 0x6002, 0);
            }
            return 1;
        }
        record("command " + std::to_string(commandID) + (data == nullptr ? " null" : " data"));
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        record("update " + std::to_string(cmdUI->m_nID));
        cmdUI->Enable(cmdUI->m_nID != 0x6002);
        return 1;
    }
};

class RecordingExtension : public IExtension {
public:
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return RzThisModule(); }
    bool load(unsigned int productID) override {
        auto* controllers =
            dynamic_cast<ControllerManager*>(CoreMain::getInstance()->getManager(MANAGER_TYPE{productID, 104}));
        if (controllers == nullptr) return false;
        controllers->appendDefaultController(new RecordingController(productID));
        record("loaded " + std::to_string(productID) +
               (CoreMain::getCommandTarget(productID) == controllers->m_hWnd ? " target" : " no-target"));
        return true;
    }

private:
    std::string m_name = "Recording";
};

RecordingExtension s_extension;

}  // namespace

extern "C" RZ_EXPORT IExtension* getExtension() {
    return &s_extension;
}
