#include <tarrow/ConvertStopReciver.h>

#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <moldo/FileConvertManager.h>

ConvertStopReciver::ConvertStopReciver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

ConvertStopReciver::~ConvertStopReciver() = default;

bool ConvertStopReciver::action() {
    FileConvertManager& converter = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    if (!converter.wait_for_end()) return false;
    return Reciver::action();
}
