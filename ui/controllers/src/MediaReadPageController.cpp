#include <tarrow/MediaReadPageController.h>
#include <tarrow/HoverGuidance.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <brume/StringUtil.h>
#include <mfc/winapp.h>

#include <exception>
#include <string>
#include <vector>

namespace tarrow {

bool initPageSubject(Subject* subject) {
    ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    if (subject == nullptr) return true;
    changes.appendSubject(subject);
    subject->initUpdate();
    return true;
}

bool pageGuidance(UINT controlID, UINT templateID, std::string& text) {
    return guidanceText(std::to_string(controlID), std::to_string(templateID), text) && !text.empty();
}

bool guardedWizardStep(const std::function<void()>& step) {
    std::string what;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    CommonFunction::generalLogging(formatString("ウィザードの処理に失敗しました。:%s", what.c_str()), 300, nullptr);
    AfxMessageBox("予期せぬエラーが発生しました。", MB_ICONWARNING | MB_OK);
    return false;
}

}  // namespace tarrow
