#include <tarrow/OpenHelpReceiver.h>

#include <fennix/TParameter.h>

#include <mfc/winapp.h>
#include <win32/shellapi.h>

#include <cstdint>

OpenHelpReceiver::OpenHelpReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

OpenHelpReceiver::~OpenHelpReceiver() = default;

bool OpenHelpReceiver::action() {
    const std::string path = getTParameter<std::string>(m_pParameter, "Path")->getValue();
    const auto result = reinterpret_cast<intptr_t>(ShellExecute(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOW));
    // results up to 32 are failures, 0 (out of resources) too
    if (result <= 32) {
        AfxMessageBox("ヘルプファイルのオープンに失敗しました。", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
