#include <tarrow/OpenFAQReceiver.h>

#include <brume/StringUtil.h>
#include <fennix/TParameter.h>

#include <mfc/winapp.h>
#include <win32/debug.h>
#include <win32/shellapi.h>

#include <cstdint>

OpenFAQReceiver::OpenFAQReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

OpenFAQReceiver::~OpenFAQReceiver() = default;

bool OpenFAQReceiver::action() {
    const std::string address = getTParameter<std::string>(m_pParameter, "Path")->getValue();
    // the address comes from a setting: only a secure web page is opened
    if (address.compare(0, 8, "https://") != 0) {
        OutputDebugString("OpenFAQReceiver: the FAQ address is not an https address\n");
        return false;
    }
    const auto result =
        reinterpret_cast<intptr_t>(ShellExecute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result == SE_ERR_FNF || result == SE_ERR_PNF) {
        AfxMessageBox(formatString("FAQのページが見つかりませんでした。\n%s", address.c_str()).c_str(),
                      MB_OK | MB_ICONWARNING);
    }
    return result > 32;
}
