#include <tarrow/HoverGuidance.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/WndType.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <brume/MasterData.h>
#include <garnox/RorozNumbers.h>

#include <win32/mbstring.h>
#include <win32/window.h>

#include <memory>
#include <vector>

namespace tarrow {

ICommand* createGuidanceCommand(unsigned int productID) {
    auto parameter = std::make_unique<CommandParameter>();
    parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::MainSlideBar));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(0));
    ICommand* command = createDefaultCommand(COMMAND_TYPE{productID, Command::Guidance, 0}, parameter.get());
    if (command != nullptr) parameter.release();
    return command;
}

namespace {

// Whether the command carries this text already (same length, equal ignoring case).
bool showsAlready(CommandParameter* parameter, const std::string& text) {
    if (!parameter->isExistParameter("GeneralStr")) return false;
    CommandParameter::PARAMETER_LIST* list = parameter->getParameter("GeneralStr");
    auto* value = list->empty() ? nullptr : dynamic_cast<TParameter<std::string>*>(list->front());
    if (value == nullptr) return false;
    const std::string shown = value->getValue();
    return shown.size() == text.size() && _mbsicmp(shown, text) == 0;
}

}  // namespace

bool putGuidanceText(ICommand* command, const std::string& text) {
    CommandParameter* parameter = command != nullptr ? command->getParameter() : nullptr;
    if (parameter == nullptr || showsAlready(parameter, text)) return false;
    parameter->deleteParameter("GeneralStr");
    parameter->setParameter("GeneralStr", new TParameter<std::string>(text));
    return true;
}

bool runGuidance(ICommand* command) {
    try {
        return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command);
    } catch (...) {
        return false;
    }
}

bool hoverGuidance(ICommand* command, UINT message, WPARAM wParam, LPARAM lParam,
                   const std::function<bool(UINT, std::string&)>& show) {
    if (message != WM_SETCURSOR || command == nullptr) return false;
    if (LOWORD(lParam) != HTCLIENT || HIWORD(lParam) != WM_MOUSEMOVE) return false;
    const UINT controlID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(wParam)));
    std::string text;
    if (!show(controlID, text)) return false;
    if (putGuidanceText(command, text)) runGuidance(command);
    return false;
}

bool guidanceText(const std::string& target, const std::string& condition, std::string& text) {
    std::vector<MasterData> records;
    try {
        CommonMasterOperator master(CommonFunction::getCommonMaster(MASTER_GUIDANCE), false);
        if (!master.initData() || master.getData(records, target, condition) == 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    text = records.front().getParam(CommonMasterOperator::DRT_DISP).toString();
    return true;
}

}  // namespace tarrow
