#include <fennix/CommandParameter.h>
#include <fennix/CommandState.h>
#include <fennix/CommandUtils.h>
#include <fennix/FennixException.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>

#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <win32/module.h>

#include <memory>

#include "WaitCursor.h"

namespace {

typedef ICommand* (*CreateExtentionCommandFunc)(unsigned int commandID);

Properties commandProperties(unsigned int commandID) {
    Properties properties;
    properties.setProperty("CmdID,x", MasterItem(std::to_string(commandID)));
    return properties;
}

}  // namespace

CommandUtils::CommandUtils(MANAGER_TYPE type) : RorozManager(type), m_modified(false) {}

CommandUtils::~CommandUtils() {
    CommandState::deleteInstance();
}

bool CommandUtils::runCommand(ICommand* command, const char* function) {
    if (command == nullptr || command->getParameter() == nullptr) {
        throw FennixException(FennixException::EXECUTE_FAILED);
    }
    CommandState* state = CommandState::getInstance();
    try {
        state->setState(COMMAND_BEGIN, command);
        if (!command->execute()) {
            throw FennixException(FennixException::EXECUTE_FALSE);
        }
        state->setState(COMMAND_END, command);
        return true;
    } catch (...) {
        errorLog(command, function);
        try {
            command->unexecute();
        } catch (...) {
            CommonFunction::errorLogging("コマンドのunexecuteに失敗しました。", nullptr);
        }
        state->setState(COMMAND_END, command);
        return false;
    }
}

bool CommandUtils::processCommand(ICommand* command) {
    if (command == nullptr || command->getParameter() == nullptr) {
        throw FennixException(FennixException::EXECUTE_FAILED);
    }
    fennix::WaitCursor cursor;
    std::unique_ptr<ICommand> owned(command);
    return runCommand(command, "processCommand");
}

bool CommandUtils::inProcessCommand(ICommand* command) {
    return runCommand(command, "inProcessCommand");
}

ICommand* CommandUtils::createCommand(unsigned int commandID) {
    return getExtensionCommand(commandID);
}

MacroCommand* CommandUtils::createMacroCommand(unsigned int commandID, bool flag) {
    return new MacroCommand(COMMAND_TYPE{getType().productID, commandID, flag ? 1 : 0});
}

bool CommandUtils::setExtensionCommand(ExtensionCommandType entry) {
    std::lock_guard<std::mutex> guard(m_extensionLock);
    m_extensionCommands.push_front(entry);
    return true;
}

void CommandUtils::modified(bool value) {
    m_modified = value;
}

bool CommandUtils::modified() {
    return m_modified;
}

ICommand* CommandUtils::getExtensionCommand(unsigned int commandID) {
    ExtensionCommandType entry{};
    {
        std::lock_guard<std::mutex> guard(m_extensionLock);
        auto found = m_extensionCommands.begin();
        while (found != m_extensionCommands.end() && found->commandID != commandID) {
            ++found;
        }
        if (found == m_extensionCommands.end()) {
            return nullptr;
        }
        entry = *found;
    }
    return createExtensionCommand(entry);
}

ICommand* CommandUtils::createExtensionCommand(ExtensionCommandType entry) {
    auto create = reinterpret_cast<CreateExtentionCommandFunc>(
        reinterpret_cast<void*>(GetProcAddress(entry.module, "createExtentionCommand")));
    if (create == nullptr) {
        return nullptr;
    }
    try {
        return create(entry.commandID);
    } catch (...) {
        Properties properties = commandProperties(entry.commandID);
        CommonFunction::errorLogging("拡張コマンドの生成に失敗しました。", &properties);
        return nullptr;
    }
}

void CommandUtils::errorLog(ICommand* command, const std::string& function) {
    Properties properties = commandProperties(command == nullptr ? 0 : command->getType().commandID);
    properties.setProperty("Func", MasterItem(function));
    CommonFunction::errorLogging(FennixException::EXECUTE_FAILED, &properties);
}
