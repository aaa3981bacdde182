#include <tarrow/ExtSettingReceiver.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/WndType.h>

#include "CExtSettingDlg.h"

namespace {

const char* const kCaption = "拡張子設定";

}  // namespace

ExtSettingReceiver::ExtSettingReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

ExtSettingReceiver::~ExtSettingReceiver() = default;

bool ExtSettingReceiver::action() { return tarrow::runSettingsWindow<CExtSettingDlg>(WndType::ExtSetting, kCaption); }
