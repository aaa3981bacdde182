#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ViewSwitch.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>

#include <memory>
#include <string>

namespace tarrow {

bool switchInspectionView(unsigned int productID, int view) {
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(MenuCommand::InspectionShow, false));
    if (macro == nullptr) return false;
    auto* show = new CommandParameter(COMMAND_TYPE{productID, MenuCommand::InspectionShow, 0});
    show->setParameter("GeneralInt", new TParameter<int>(view));
    ICommand* switched = createCommandWithParameter(MenuCommand::InspectionShow, show);
    if (switched == nullptr) delete show;
    macro->appendCommand(switched);
    auto* folder = new CommandParameter(COMMAND_TYPE{productID, Command::OpenOutBarFolder, 0});
    folder->setParameter("Title", new TParameter<std::string>("検査"));
    ICommand* select = createDefaultCommand(COMMAND_TYPE{productID, Command::OpenOutBarFolder, 0}, folder);
    if (select == nullptr) delete folder;
    macro->appendCommand(select);
    return runInProcessCommand(macro.get());
}

}  // namespace tarrow
