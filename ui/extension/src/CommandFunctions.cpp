#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/CommandUtils.h>
#include <fennix/DefaultCommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/cmdui.h>

#include <memory>

namespace {

CommandUtils& factory() {
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
}

// The command of the number with the bag, or null with the bag deleted.
ICommand* commandOrDrop(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    ICommand* command = createCommandWithParameter(id, parameter);
    if (command != nullptr) owned.release();  // the command holds it now
    return command;
}

}  // namespace

ICommand* createCommandWithParameter(unsigned int id, CommandParameter* parameter) {
    ICommand* command = factory().createCommand(id);
    if (command != nullptr) command->setParameter(parameter);
    return command;
}

ICommand* createDefaultCommand(COMMAND_TYPE type, CommandParameter* parameter) {
    ICommand* command = factory().createCommand(AppCommand::Default);
    if (command == nullptr) return nullptr;
    auto* defaultCommand = dynamic_cast<DefaultCommand*>(command);
    if (defaultCommand == nullptr) {
        // a command made for AppCommand::Default that is not the default command cannot carry the type
        delete command;
        return nullptr;
    }
    defaultCommand->setCmdType(type);
    defaultCommand->setParameter(parameter);
    return defaultCommand;
}

MacroCommand* createMacroCommandWithParameter(unsigned int id, bool flag) {
    MacroCommand* macro = factory().createMacroCommand(id, flag);
    if (macro != nullptr) macro->setParameter(new CommandParameter(macro->getType()));
    return macro;
}

bool appendCommandWithParameter(MacroCommand& macro, unsigned int id, CommandParameter* parameter) {
    ICommand* command = createCommandWithParameter(id, parameter);
    if (command == nullptr) {
        delete parameter;
        return false;
    }
    macro.appendCommand(command);
    return true;
}

bool runInProcessCommand(ICommand* command) {
    if (command == nullptr) return false;
    return factory().inProcessCommand(command);
}

bool runDefaultCommand(unsigned int productID, unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    std::unique_ptr<ICommand> command(createDefaultCommand(COMMAND_TYPE{productID, id, 0}, parameter));
    if (command == nullptr) return false;
    owned.release();
    return runInProcessCommand(command.get());
}

bool hasCommand(unsigned int id) {
    try {
        std::unique_ptr<ICommand> command(factory().createCommand(id));
        return command != nullptr;
    } catch (...) {
        return false;
    }
}

bool isCommandAvailable(unsigned int id) {
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        bool enabled = true;
    } probe;
    probe.m_nID = id;
    try {
        auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
        if (controllers == nullptr) return false;
        const int kUpdate = -1;  // CN_UPDATE_COMMAND_UI
        return controllers->OnCmdMsg(id, kUpdate, &probe, nullptr) != 0 && probe.enabled;
    } catch (...) {
        return false;
    }
}

bool executeCommand(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<ICommand> command(commandOrDrop(id, parameter));
    if (command == nullptr) return false;
    return runInProcessCommand(command.get());
}

bool processCommandWithParameter(unsigned int id, CommandParameter* parameter) {
    ICommand* command = commandOrDrop(id, parameter);
    if (command == nullptr) return false;
    // the factory deletes the command once it ran
    return factory().processCommand(command);
}

std::vector<std::string> stringParameters(CommandParameter* parameter, const char* key) {
    std::vector<std::string> out;
    if (parameter == nullptr || !parameter->isExistParameter(key)) return out;
    for (Parameter* entry : *parameter->getParameter(key))
        if (auto* text = dynamic_cast<TParameter<std::string>*>(entry)) out.push_back(text->getValue());
    return out;
}

bool inputRule(unsigned int productID, IRoroz* object, const std::string& name, unsigned int& form,
               std::vector<std::string>* values, std::vector<std::string>* texts) {
    auto* bag = new CommandParameter(COMMAND_TYPE{productID, Command::InputRule, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    bag->setParameter("GeneralStr", new TParameter<std::string>(name));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::InputRule, bag));
    if (command == nullptr) {
        delete bag;
        return false;
    }
    if (!runInProcessCommand(command.get())) return false;
    if (!bag->isExistParameter("InputRuleForm")) return true;
    form = getTParameter<unsigned int>(bag, "InputRuleForm")->getValue();
    if (values != nullptr) *values = stringParameters(bag, "InputRule");
    if (texts != nullptr) *texts = stringParameters(bag, "InputRuleDisp");
    return true;
}
