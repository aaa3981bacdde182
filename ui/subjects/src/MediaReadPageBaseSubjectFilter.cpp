#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>

#include <garnox/Properties.h>

#include <mfc/winapp.h>

#include <memory>

MediaReadPageBaseSubjectFilter::MediaReadPageBaseSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

MediaReadPageBaseSubjectFilter::~MediaReadPageBaseSubjectFilter() = default;

bool MediaReadPageBaseSubjectFilter::get(CommandParameter*) {
    return true;
}

bool MediaReadPageBaseSubjectFilter::getPageCommand(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::WizardNext: return onNext(parameter);
    case Command::WizardBack: return onBack(parameter);
    case Command::WizardCancel: return onCancel(parameter);
    case Command::CollectReadData: return getData(parameter);
    case Command::PageActivated: return activation(parameter);
    default: return false;
    }
}

bool MediaReadPageBaseSubjectFilter::wizardStep(CommandParameter* parameter, bool& handled) {
    // nothing to pass on without a parameter
    handled = true;
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::WizardNext: return onNext(parameter);
    case Command::WizardBack: return onBack(parameter);
    case Command::WizardCancel: return onCancel(parameter);
    case Command::PageActivated: return activation(parameter);
    default: handled = false; return false;
    }
}

bool MediaReadPageBaseSubjectFilter::dispatch(CommandParameter* parameter) {
    bool handled = false;
    const bool answer = wizardStep(parameter, handled);
    if (handled) return answer;
    return onPageCommand(parameter->getType().commandID, parameter);
}

bool MediaReadPageBaseSubjectFilter::onPageCommand(unsigned int, CommandParameter*) {
    return false;
}

bool MediaReadPageBaseSubjectFilter::activation(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    if (subject != nullptr && subject->isOtherPagesActivation(parameter)) return false;
    return onSetActive(parameter);
}

bool MediaReadPageBaseSubjectFilter::isInclude(CommandParameter*) {
    return false;
}

CWnd* MediaReadPageBaseSubjectFilter::pageWindow(bool skipNull) {
    if (m_pSubject == nullptr) return nullptr;
    for (Observer* observer : m_pSubject->getObserver()) {
        if (observer == nullptr) {
            if (skipNull) continue;
            return nullptr;
        }
        return observer->getTargetWindow();
    }
    return nullptr;
}

bool MediaReadPageBaseSubjectFilter::pageInSheet(CWnd* window, CPropertyPage*& page, CMediaReadSheet*& sheet) {
    if (window == nullptr || !::IsWindow(window->GetSafeHwnd())) return false;
    page = dynamic_cast<CPropertyPage*>(window);
    sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd())));
    return page != nullptr && sheet != nullptr;
}

std::string MediaReadPageBaseSubjectFilter::getCancelMessage(CommandParameter* parameter) {
    return IsDrawing(parameter) ? "発注図書作成を終了しますか？" : "媒体読込を中止します。よろしいですか？";
}

bool MediaReadPageBaseSubjectFilter::onNext(CommandParameter* parameter) {
    CWnd* window = pageWindow(true);
    if (window == nullptr) return false;
    const WIZ_PARAM record = tarrow::wizParam(parameter);
    return static_cast<CWnd*>(record.page) == window;
}

bool MediaReadPageBaseSubjectFilter::isMe(CommandParameter* parameter) {
    const unsigned int index = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    CPropertyPage* page = nullptr;
    CMediaReadSheet* sheet = nullptr;
    if (!pageInSheet(pageWindow(true), page, sheet)) return false;
    return sheet->GetPageIndex(page) == static_cast<int>(index);
}

bool MediaReadPageBaseSubjectFilter::onBack(CommandParameter* parameter) {
    return isMe(parameter);
}

bool MediaReadPageBaseSubjectFilter::onSetActive(CommandParameter* parameter) {
    CPropertyPage* page = nullptr;
    CMediaReadSheet* sheet = nullptr;
    if (!pageInSheet(pageWindow(false), page, sheet)) return false;
    const WIZ_PARAM record = tarrow::wizParam(parameter);
    if (record.nextPage != static_cast<uint32_t>(sheet->GetPageIndex(page) + 1)) return false;
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    if (subject != nullptr) subject->setWizParam(record);
    return true;
}

bool MediaReadPageBaseSubjectFilter::onCancel(CommandParameter* parameter) {
    if (!isMe(parameter)) return false;
    const std::string question = getCancelMessage(parameter);
    const int answer = AfxMessageBox(question.c_str(), MB_ICONQUESTION | MB_YESNO);
    parameter->deleteParameter("Generalbool");
    parameter->setParameter("Generalbool", new TParameter<bool>(answer != IDYES));
    if (answer != IDYES) return true;
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    if (MediaReadPageBaseSubject::getCreateSpecIndex() != -1) {
        // the ordering-documents data being edited is closed with the wizard
        auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{subject->getProductID(), Command::DmClose, 0});
        std::unique_ptr<ICommand> close(createCommandWithParameter(Command::DmClose, bag.get()));
        if (close) {
            bag.release();
            runInProcessCommand(close.get());
        }
    }
    return true;
}

bool MediaReadPageBaseSubjectFilter::getData(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    Properties* properties = getTParameter<Properties*>(parameter, "PropParameter")->getValue();
    return subject->getData(properties);
}

std::string MediaReadPageBaseSubjectFilter::getMasterPath(unsigned int kind) {
    auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pSubject);
    return subject != nullptr ? subject->getMasterPath(kind) : std::string();
}
