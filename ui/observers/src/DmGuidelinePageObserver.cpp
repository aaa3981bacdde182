#include <tarrow/DmGuidelinePageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmGuidelineSubject.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include "CDmWizardPages.h"

#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/XmlFileInfoReader.h>

#include <mfc/winapp.h>

#include <memory>

namespace {

const char kUnicode[] =
    "%sの文字コードがUnicodeのため媒体読込を行なうことができません。\n%sの文字コードをSHIFT-"
    "JISへ変更を行なってください。";

}  // namespace

DmGuidelinePageObserver::DmGuidelinePageObserver(const char* text, bool resetShows, bool designPage)
    : m_text(text),
      m_resetShows(resetShows),
      m_designPage(designPage) {}

DmGuidelinePageObserver::~DmGuidelinePageObserver() = default;

DmRSelectPageObserver::DmRSelectPageObserver()
    : DmGuidelinePageObserver("設計図が作成された基準を選択してください。", true, true) {}

DmYSelectPageObserver::DmYSelectPageObserver()
    : DmGuidelinePageObserver("作成する発注図書の基準を選択してください。", false, false) {}

bool DmGuidelinePageObserver::initUpdate() { return initData(); }

bool DmGuidelinePageObserver::onInit(CommandParameter*) { return initData(); }

bool DmGuidelinePageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    return commandID == Command::DmPagesReset && m_resetShows && initData();
}

bool DmGuidelinePageObserver::initData() {
    auto* subject = dynamic_cast<DmGuidelineSubject*>(getSubject());
    auto* page = dynamic_cast<CDmGuidelinePage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->m_list.GetSafeHwnd() == nullptr) return false;
    page->setPageText(m_text);
    page->m_list.ResetContent();
    for (const auto& item : subject->getListItems()) {
        const int line = page->m_list.AddString(item.second.second.c_str());
        if (line >= 0) page->m_list.SetCheck(line, item.second.first ? 1 : 0);
    }
    return true;
}

bool DmGuidelinePageObserver::isSomethingChecked() {
    auto* subject = dynamic_cast<DmGuidelineSubject*>(getSubject());
    if (subject == nullptr) return false;
    bool found = false;
    for (const auto& item : subject->getListItems()) {
        if (!item.second.first) continue;
        subject->setChosenIndex(item.first);
        found = true;
    }
    return found;
}

bool DmGuidelinePageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<DmGuidelineSubject*>(getSubject());
    if (subject == nullptr) return false;
    // the filter has told the user already
    if (!isSomethingChecked()) return true;
    uint32_t next = WizardPage::DmIndex;
    if (m_designPage) {
        const std::string check = subject->getCheckFile();
        const std::string name = FileInfoGetter::getFileName(check);
        XmlFileInfoReader reader(check);
        if (reader.checkEncode() != 2) {
            AfxMessageBox(formatString(kUnicode, name.c_str(), name.c_str()).c_str(), MB_ICONERROR);
            return false;
        }
        const size_t creatable = subject->getCreateSpecList().size();
        if (creatable == 0) {
            AfxMessageBox(formatString("%sが対応外のバージョンのため発注図書を作成できません。", name.c_str()).c_str(),
                          MB_ICONERROR);
            return false;
        }
        // the drawings are read once the guideline to make is known too: page 12 reads them
        if (creatable >= 2) {
            tarrow::setNextPage(parameter, WizardPage::DmSpecSelect);
            return true;
        }
    }
    SPEC_INFO active = subject->getActiveSpecInfo();
    SPEC_INFO create = subject->getCreateSpecInfo();
    bool cancelled = false;
    SPEC_INFO index = subject->getIndexCreateSpecInfo(&active, &create, cancelled);
    if (cancelled) return false;
    auto* bag = new CommandParameter(COMMAND_TYPE{subject->getProductID(), Command::DmImageRead, 0});
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&active));
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&create));
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&index));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::DmImageRead, bag));
    if (!command) {
        delete bag;
        return false;
    }
    if (!runInProcessCommand(command.get())) return false;
    tarrow::setNextPage(parameter, next);
    return true;
}
