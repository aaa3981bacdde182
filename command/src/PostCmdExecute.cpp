#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/PostCmdExecute.h>
#include <fennix/auto_lock.h>
#include <fennix/critical_section.h>

#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <exception>

#include <brume/ManagerAccess.h>
#include "ModuleLock.h"

PostCmdExecute::PostCmdExecute(ICommand* command) : m_pCommand(command) {}

PostCmdExecute::~PostCmdExecute() {
    delete m_pCommand;
}

int PostCmdExecute::action(IThread* thread) {
    auto_lock lock(fennix::moduleLock());
    int result = 2;
    try {
        brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(m_pCommand);
    } catch (const std::exception& e) {
        // An exception leaving a worker's body would end the process.
        CommonFunction::errorLogging(e.what(), nullptr);
        result = 3;
    } catch (...) {
        result = 3;
    }
    delete m_pCommand;
    m_pCommand = nullptr;
    return result;
}
