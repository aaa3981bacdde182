#include <tarrow/Command.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/VirtualCommand.h>
#include <tarrow/AppEndReceiver.h>
#include <tarrow/AppStartReceiver.h>
#include <tarrow/CheckItemReceiver.h>
#include <tarrow/ConvertStopReciver.h>
#include <tarrow/DataCheckResultReceiver.h>
#include <tarrow/DataCheckResultSaveReceiver.h>
#include <tarrow/DllInfoReceiver.h>
#include <tarrow/ExecuteHokantourokuReceiver.h>
#include <tarrow/ExtSettingReceiver.h>
#include <tarrow/SchemaMstReceiver.h>
#include <tarrow/FileListReceivers.h>
#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/InspectionMakeReceiver.h>
#include <tarrow/InspectionOutputReceiver.h>
#include <tarrow/MediaInfoReceivers.h>
#include <tarrow/RedInfoUpdateReceiver.h>
#include <tarrow/SysSetReceiver.h>
#include <tarrow/TableOutputReceiver.h>
#include <tarrow/MediaReadCommand.h>
#include <tarrow/OpenFAQReceiver.h>
#include <tarrow/OpenHelpReceiver.h>
#include <tarrow/ViewCloseReceiver.h>
#include <tarrow/WindowAllCloseReceiver.h>

#include <brume/CoreMain.h>
#include <brume/MsgLoader.h>
#include <fennix/DefaultCommand.h>

#include "TarrowModule.h"

namespace {

template <class C>
ICommand* make(COMMAND_TYPE type) {
    return new C(type);
}

std::string lineOfModule(HMODULE module, unsigned int id) {
    std::string text;
    MsgLoader loader(module);
    if (!loader.loadMsg(id, text)) return std::string();
    return TarrowCommandUtils::getTextLine(text, 1);
}

}  // namespace

TarrowCommandUtils::TarrowCommandUtils(MANAGER_TYPE type) : CommandUtils(type) {}

TarrowCommandUtils::~TarrowCommandUtils() = default;

const std::vector<TarrowCommandUtils::CommandRow>& TarrowCommandUtils::commandTable() {
    // Numbers whose receiver is not built yet have no row: they answer as unknown commands.
    static const std::vector<CommandRow> rows = {
        {0x6001, &make<MediaReadCommand>},
        {0x6002, &make<VirtualCommand<FileCloseReceiver>>},
        {0x6065, &make<VirtualCommand<InspectionMakeReceiver>>},
        {0x6067, &make<VirtualCommand<DataCheckResultReceiver>>},
        {0x60C9, &make<VirtualCommand<TableOutputReceiver>>},
        {0x60CA, &make<VirtualCommand<InspectionOutputReceiver>>},
        {0x612D, &make<SysSetCommand>},
        {0x612E, &make<VirtualCommand<ExtSettingReceiver>>},
        {0x612F, &make<VirtualCommand<SchemaMstReceiver>>},
        {0x61B1, &make<VirtualCommand<ExecuteHokantourokuReceiver>>},
        {0x61F5, &make<VirtualCommand<WindowAllCloseReceiver>>},
        {0x6259, &make<VirtualCommand<OpenHelpReceiver>>},
        {0x625A, &make<VirtualCommand<OpenFAQReceiver>>},
        {0x625B, &make<VirtualCommand<DllInfoReceiver>>},
        {0x7000, &make<VirtualCommand<FileInfoContextMenuReceiver>>},
        {0x7005, &make<VirtualCommand<ConvertContextMenuReceiver>>},
        {0x8000, &make<DefaultCommand>},
        {0x8001, &make<VirtualCommand<ViewCloseReceiver>>},
        {0x8101, &make<VirtualCommand<AppStartReceiver>>},
        {0x8102, &make<VirtualCommand<AppEndReceiver>>},
        {Command::FileCopy, &make<VirtualCommand<FileCopyReceiver>>},
        {Command::FilePreview, &make<VirtualCommand<FilePreviewReceiver>>},
        {Command::FileAppOpen, &make<VirtualCommand<FileAppOpenReceiver>>},
        {Command::FilePreviewLabelSave, &make<VirtualCommand<FilePreviewLabelSaveReceiver>>},
        {Command::DataCheckResultSave, &make<VirtualCommand<DataCheckResultSaveReceiver>>},
        {Command::ShowFileList, &make<VirtualCommand<FileListShowReceiver>>},
        {Command::RedInfoUpdate, &make<VirtualCommand<RedInfoUpdateReceiver>>},
        {Command::CheckItem, &make<VirtualCommand<CheckItemReceiver>>},
        {Command::MediaInfoDelete, &make<VirtualCommand<MediaInfoDeleteReceiver>>},
        {Command::MediaInfoOpen, &make<VirtualCommand<MediaInfoOpenReceiver>>},
        {Command::MediaInfoSave, &make<VirtualCommand<MediaInfoSaveReceiver>>},
        {Command::ConvertStop, &make<VirtualCommand<ConvertStopReciver>>},
    };
    return rows;
}

ICommand* TarrowCommandUtils::createCommand(unsigned int id) {
    const uint32_t productID = getType().productID;
    for (const CommandRow& row : commandTable()) {
        if (row.id != id) continue;
        ICommand* command = row.make(COMMAND_TYPE{productID, id, 0});
        // no configuration lists a library of the framework's interface name, so the names are
        // Tarrow's own strings
        command->setName(lineOfModule(tarrow::moduleHandle(), id));
        return command;
    }
    return getExtensionCommand(id);
}

bool TarrowCommandUtils::setCommandName(ICommand* command, const std::string& libraryName, unsigned int id) {
    if (command != nullptr) command->setName(loadResourceLine(id, libraryName));
    return true;
}

std::string TarrowCommandUtils::loadResourceLine(unsigned int id, const std::string& libraryName) {
    CoreMain* core = CoreMain::getInstance();
    HMODULE module = core != nullptr ? core->getLibraryHandle(libraryName) : nullptr;
    return lineOfModule(module, id);
}

std::string TarrowCommandUtils::getTextLine(const std::string& text, unsigned int index) {
    if (text.empty()) return std::string();
    size_t start = 0;
    for (unsigned int i = 0; i < index; ++i) {
        const size_t feed = text.find('\n', start);
        if (feed == std::string::npos) return std::string();
        start = feed + 1;
    }
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
