#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/EditionMakers.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/VirtualCommand.h>
#include <tarrow/AppEndReceiver.h>
#include <tarrow/AppStartReceiver.h>
#include <tarrow/CheckItemReceiver.h>
#include <tarrow/ConvertStopReciver.h>
#include <tarrow/DataCheckResultReceiver.h>
#include <tarrow/DataCheckResultSaveReceiver.h>
#include <tarrow/DllInfoReceiver.h>
#include <tarrow/DmImageReceivers.h>
#include <tarrow/DmCloseReceiver.h>
#include <tarrow/DmTNXCreateReceiver.h>
#include <tarrow/DmTNXReadReceiver.h>
#include <tarrow/ExecuteHokantourokuReceiver.h>
#include <tarrow/ExtSettingReceiver.h>
#include <tarrow/SchemaMstReceiver.h>
#include <tarrow/FileListReceivers.h>
#include <tarrow/FileMoveReceiver.h>
#include <tarrow/FileRegisterReciver.h>
#include <tarrow/FileRemoveReciver.h>
#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/HacchuzuReceiver.h>
#include <tarrow/HacchuzuKoshuReceiver.h>
#include <tarrow/HacchuzuReplaceReceiver.h>
#include <tarrow/HacchuzuXmlReceiver.h>
#include <tarrow/InspectionMakeReceiver.h>
#include <tarrow/InspectionOutputReceiver.h>
#include <tarrow/InspectionShowReceiver.h>
#include <tarrow/InputModeReceiver.h>
#include <tarrow/InputRuleReceiver.h>
#include <tarrow/ReferenceReceiver.h>
#include <tarrow/SearchViewReceiver.h>
#include <tarrow/TagSettingReceiver.h>
#include <tarrow/ThumNailSettingReceiver.h>
#include <tarrow/MediaInfoReceivers.h>
#include <tarrow/RedInfoUpdateReceiver.h>
#include <tarrow/SysSetReceiver.h>
#include <tarrow/TableOutputReceiver.h>
#include <tarrow/MediaReadCommand.h>
#include <tarrow/OpenFAQReceiver.h>
#include <tarrow/OpenHelpReceiver.h>
#include <tarrow/ViewCloseReceiver.h>
#include <tarrow/WindowAllCloseReceiver.h>
#include <tarrow/XMLDataRepeatEditReceiver.h>
#include <tarrow/XMLUpdateParentNodeAppendReceiver.h>
#include <tarrow/XMLUpdateParentNodeDeleteReceiver.h>
#include <tarrow/XMLUpdateReceiver.h>
#include <tarrow/XmlDataRepeatElementEditReceiver.h>

#include <brume/CoreMain.h>
#include <brume/MsgLoader.h>
#include <fennix/DefaultCommand.h>

#include "TarrowModule.h"

#include <unordered_map>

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

namespace {

struct EditionRow {
    TarrowCommandUtils::CommandRow row;
    tarrow::Editions editions;
};

}  // namespace

const std::vector<TarrowCommandUtils::CommandRow>& TarrowCommandUtils::commandTable() {
    // A number without a row answers as an unknown command. The client edition has no storage
    // registration.
    static const EditionRow all[] =
    { {{MenuCommand::MediaRead, &make<MediaReadCommand>}, tarrow::BothEditions},
      {{MenuCommand::FileClose, &make<VirtualCommand<FileCloseReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::InspectionMake, &make<VirtualCommand<InspectionMakeReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::InspectionShow, &make<VirtualCommand<InspectionShowReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::DataCheckResult, &make<VirtualCommand<DataCheckResultReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::Reference, &make<VirtualCommand<ReferenceReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::Catalogue, &make<VirtualCommand<TableOutputReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::InspectionOutput, &make<VirtualCommand<InspectionOutputReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::SysSet, &make<SysSetCommand>}, tarrow::BothEditions},
      {{MenuCommand::ExtSetting, &make<VirtualCommand<ExtSettingReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::SchemaMst, &make<VirtualCommand<SchemaMstReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::Hokantouroku, &make<VirtualCommand<ExecuteHokantourokuReceiver>>}, tarrow::General},
      {{MenuCommand::WindowAllClose, &make<VirtualCommand<WindowAllCloseReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::OpenHelp, &make<VirtualCommand<OpenHelpReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::OpenFAQ, &make<VirtualCommand<OpenFAQReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::VerInfo, &make<VirtualCommand<DllInfoReceiver>>}, tarrow::BothEditions},
      {{MenuCommand::DrawFileTypeChoice, &tarrow::makeDrawFileTypeChoiceCommand}, tarrow::Client},
      {{0x7000, &make<VirtualCommand<FileInfoContextMenuReceiver>>}, tarrow::BothEditions},
      {{0x7005, &make<VirtualCommand<ConvertContextMenuReceiver>>}, tarrow::BothEditions},
      {{AppCommand::Default, &make<DefaultCommand>}, tarrow::BothEditions},
      {{AppCommand::ViewClose, &make<VirtualCommand<ViewCloseReceiver>>}, tarrow::BothEditions},
      {{AppCommand::AppStart, &make<VirtualCommand<AppStartReceiver>>}, tarrow::BothEditions},
      {{AppCommand::AppEnd, &make<VirtualCommand<AppEndReceiver>>}, tarrow::BothEditions},
      {{Command::FileCopy, &make<VirtualCommand<FileCopyReceiver>>}, tarrow::BothEditions},
      {{Command::FilePreview, &make<VirtualCommand<FilePreviewReceiver>>}, tarrow::BothEditions},
      {{Command::FileAppOpen, &make<VirtualCommand<FileAppOpenReceiver>>}, tarrow::BothEditions},
      {{Command::ThumbnailSetting, &make<VirtualCommand<ThumNailSettingReceiver>>}, tarrow::BothEditions},
      {{Command::TagSetting, &make<VirtualCommand<TagSettingReceiver>>}, tarrow::BothEditions},
      {{Command::FilePreviewLabelSave, &make<VirtualCommand<FilePreviewLabelSaveReceiver>>}, tarrow::BothEditions},
      {{Command::XmlTagSetting, &make<VirtualCommand<TagSettingReceiver>>}, tarrow::BothEditions},
      {{Command::DataCheckResultSave, &make<VirtualCommand<DataCheckResultSaveReceiver>>}, tarrow::BothEditions},
      {{Command::SearchView, &make<VirtualCommand<SearchViewReceiver>>}, tarrow::BothEditions},
      {{Command::ShowFileList, &make<VirtualCommand<FileListShowReceiver>>}, tarrow::BothEditions},
      {{Command::RedInfoUpdate, &make<VirtualCommand<RedInfoUpdateReceiver>>}, tarrow::BothEditions},
      {{Command::CheckItem, &make<VirtualCommand<CheckItemReceiver>>}, tarrow::BothEditions},
      {{Command::HacchuzuXml, &make<VirtualCommand<HacchuzuXmlReceiver>>}, tarrow::BothEditions},
      {{Command::HacchuzuReplace, &make<VirtualCommand<HacchuzuReplaceReceiver>>}, tarrow::BothEditions},
      {{Command::HacchuzuKoshu, &make<VirtualCommand<HacchuzuKoshuReceiver>>}, tarrow::BothEditions},
      {{Command::DmImageCreate, &make<VirtualCommand<DmImageCreateReceiver>>}, tarrow::BothEditions},
      {{Command::DmTnxCreate, &make<VirtualCommand<DmTNXCreateReceiver>>}, tarrow::BothEditions},
      {{Command::DmImageRead, &make<VirtualCommand<DmImageReadReceiver>>}, tarrow::BothEditions},
      {{Command::DmTnxRead, &make<VirtualCommand<DmTNXReadReceiver>>}, tarrow::BothEditions},
      {{Command::MediaInfoDelete, &make<VirtualCommand<MediaInfoDeleteReceiver>>}, tarrow::BothEditions},
      {{Command::MediaInfoOpen, &make<VirtualCommand<MediaInfoOpenReceiver>>}, tarrow::BothEditions},
      {{Command::MediaInfoSave, &make<VirtualCommand<MediaInfoSaveReceiver>>}, tarrow::BothEditions},
      {{Command::ConvertStop, &make<VirtualCommand<ConvertStopReciver>>}, tarrow::BothEditions},
      {{Command::FileMove, &make<VirtualCommand<FileMoveReceiver>>}, tarrow::BothEditions},
      {{Command::FileRegister, &make<VirtualCommand<FileRegisterReciver>>}, tarrow::BothEditions},
      {{Command::FileRemove, &make<VirtualCommand<FileRemoveReciver>>}, tarrow::BothEditions},
      {{Command::InputRule, &make<VirtualCommand<InputRuleReceiver>>}, tarrow::BothEditions},
      {{Command::InputMode, &make<VirtualCommand<InputModeReceiver>>}, tarrow::BothEditions},
      {{Command::XmlUpdate, &make<VirtualCommand<XMLUpdateReceiver>>}, tarrow::BothEditions},
      {{Command::XmlDataRepeatEdit, &make<VirtualCommand<XMLDataRepeatEditReceiver>>}, tarrow::BothEditions},
      {{Command::XmlParentNodeAppend, &make<VirtualCommand<XMLUpdateParentNodeAppendReceiver>>}, tarrow::BothEditions},
      {{Command::XmlParentNodeDelete, &make<VirtualCommand<XMLUpdateParentNodeDeleteReceiver>>}, tarrow::BothEditions},
      {{Command::XmlRepeatElementEdit, &make<VirtualCommand<XmlDataRepeatElementEditReceiver>>}, tarrow::BothEditions},
      {{Command::Hacchuzu, &make<VirtualCommand<HacchuzuReceiver>>}, tarrow::BothEditions},
      {{Command::DmClose, &make<VirtualCommand<DmCloseReceiver>>}, tarrow::BothEditions},
    };
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> mine;
        for (const EditionRow& row : all) {
            if (tarrow::inThisEdition(row.editions)) mine.push_back(row.row);
        }
        return mine;
    }();
    return rows;
}

ICommand* TarrowCommandUtils::createCommand(unsigned int id) {
    const uint32_t productID = getType().productID;
    // the table's rows by number, the first row of a number kept as the table's order would find it
    static const std::unordered_map<unsigned int, const CommandRow*> byId = [] {
        std::unordered_map<unsigned int, const CommandRow*> index;
        for (const CommandRow& row : commandTable()) index.emplace(row.id, &row);
        return index;
    }();
    const auto found = byId.find(id);
    if (found != byId.end()) {
        const CommandRow& row = *found->second;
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
