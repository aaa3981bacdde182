#include <tarrow/CommandFunctions.h>
#include <tarrow/ViewSwitch.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>

#include <memory>
#include <string>

namespace {

const unsigned int kInspectionShow = 0x6066;

}  // namespace

namespace tarrow {

bool switchInspectionView(unsigned int productID, int view) {
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(kInspectionShow, false));
    if (macro == nullptr) return false;
    auto* show = new CommandParameter(COMMAND_TYPE{productID, kInspectionShow, 0});
    show->setParameter("GeneralInt", new TParameter<int>(view));
    ICommand* switched = createCommandWithParameter(kInspectionShow, show);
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
