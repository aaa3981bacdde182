#include <tarrow/SchemaMstReceiver.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/WndType.h>

#include "CSchemaMstDlg.h"

namespace {

const char* const kCaption = "管理項目設定";

}  // namespace

SchemaMstReceiver::SchemaMstReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

SchemaMstReceiver::~SchemaMstReceiver() = default;

bool SchemaMstReceiver::action() { return tarrow::runSettingsWindow<CSchemaMstDlg>(WndType::SchemaMst, kCaption); }
