#include <tarrow/Command.h>
#include <tarrow/SysSetDetailSubject.h>
#include <tarrow/SysSetObservers.h>

#include "CSysSetDetailPage.h"
#include "CSysSetSheet.h"

#include <fennix/CommandParameter.h>

namespace {

const char* const kSheetCaption = "環境設定";

}  // namespace

SysSetDetailObserver::SysSetDetailObserver() = default;

SysSetDetailObserver::~SysSetDetailObserver() = default;

std::string SysSetDetailObserver::pageCaption() { return "詳細設定"; }

bool SysSetDetailObserver::initUpdate() {
    auto* model = dynamic_cast<SysSetDetailSubject*>(getSubject());
    auto* page = dynamic_cast<CSysSetDetailPage*>(getTargetWindow());
    if (model == nullptr || page == nullptr || page->m_checkList.GetSafeHwnd() == nullptr) return false;
    page->m_checkList.ResetContent();
    for (int i = 0; i < model->getItemCount(); ++i) {
        page->m_checkList.AddString(model->getString(i).c_str());
        page->m_checkList.SetCheck(i, model->getValue(i));
    }
    return true;
}

bool SysSetDetailObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == Command::SettingToggled) return onCheckItem();
    return false;
}

void SysSetDetailObserver::destroyWindow() {
    delete getTargetWindow();
    setTargetWindow(nullptr);
}

bool SysSetDetailObserver::onCheckItem() {
    auto* model = dynamic_cast<SysSetDetailSubject*>(getSubject());
    if (model == nullptr) return false;
    auto* page = dynamic_cast<CSysSetDetailPage*>(getTargetWindow());
    if (page == nullptr || page->m_checkList.GetSafeHwnd() == nullptr) return true;
    for (int i = 0; i < model->getItemCount(); ++i) page->m_checkList.SetCheck(i, model->getValue(i));
    page->setModified(true);
    return true;
}

SysSetSheetObserver::SysSetSheetObserver() = default;

SysSetSheetObserver::~SysSetSheetObserver() = default;

bool SysSetSheetObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (CWnd* sheet = getTargetWindow(); sheet != nullptr && sheet->GetSafeHwnd() != nullptr)
        sheet->SetWindowText(kSheetCaption);
    return false;
}

void SysSetSheetObserver::destroyWindow() {
    delete getTargetWindow();
    setTargetWindow(nullptr);
}
