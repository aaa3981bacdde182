#include <tarrow/DmGuidelineSubject.h>

#include <tarrow/Command.h>
#include <tarrow/WndType.h>

#include <fennix/CommandParameter.h>
#include <garnox/SpecOperator.h>

#include <mfc/winapp.h>

DmGuidelineSubject::DmGuidelineSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

DmGuidelineSubject::~DmGuidelineSubject() = default;

bool DmGuidelineSubject::getData(Properties*) { return true; }

SubjectFilter* DmGuidelineSubject::createFilter() { return new DmGuidelineSubjectFilter(this); }

void DmGuidelineSubject::appendListItem(ListItem& item) {
    const int key = static_cast<int>(m_items.size());
    m_items[key] = item;
}

void DmGuidelineSubject::setListItem(int index, bool checked) {
    auto found = m_items.find(index);
    if (found != m_items.end()) found->second.first = checked;
}

DmRSelectPageSubject::DmRSelectPageSubject(unsigned int productID) : DmGuidelineSubject(productID) {}
unsigned int DmRSelectPageSubject::pageNumber() const { return WizardPage::DmStandardSelect; }
std::vector<SPEC_INFO> DmRSelectPageSubject::guidelines() { return getSpecList(0); }

DmYSelectPageSubject::DmYSelectPageSubject(unsigned int productID) : DmGuidelineSubject(productID) {}
unsigned int DmYSelectPageSubject::pageNumber() const { return WizardPage::DmSpecSelect; }
std::vector<SPEC_INFO> DmYSelectPageSubject::guidelines() { return getCreateSpecList(); }

DmGuidelineSubjectFilter::DmGuidelineSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

DmGuidelineSubjectFilter::~DmGuidelineSubjectFilter() = default;

DmGuidelineSubject* DmGuidelineSubjectFilter::guidelinePage() { return dynamic_cast<DmGuidelineSubject*>(m_pSubject); }

bool DmGuidelineSubjectFilter::get(CommandParameter* parameter) {
    if (guidelinePage() == nullptr) return false;
    return dispatch(parameter);
}

bool DmGuidelineSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::DmPagesReset: guidelinePage()->removeAllItem(); return true;
    default: return false;
    }
}

bool DmGuidelineSubjectFilter::isInclude(CommandParameter*) { return false; }

bool DmGuidelineSubjectFilter::initUpdate() { return initData(); }

bool DmGuidelineSubjectFilter::onSetActive(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onSetActive(parameter)) return false;
    return initData();
}

bool DmGuidelineSubjectFilter::initData() {
    DmGuidelineSubject* subject = guidelinePage();
    if (subject == nullptr) return false;
    subject->removeAllItem();
    int position = 0;
    for (const SPEC_INFO& spec : subject->guidelines()) {
        SpecOperator specs;
        specs.setClassPath(("/" + spec.specClass).c_str());
        std::string name;
        specs.getSpecNameByKey(spec.controlName.c_str(), spec.specKey.c_str(), name);
        if (name.empty()) continue;
        std::string ministry;
        specs.getMinistryName(spec.controlName.c_str(), ministry);
        const std::string date = specs.getAnnouncementDate(spec.controlName, spec.specKey);
        DmGuidelineSubject::ListItem item(position == subject->chosenIndex(), ministry + " " + name + " " + date);
        subject->appendListItem(item);
        ++position;
    }
    return true;
}

bool DmGuidelineSubjectFilter::isSomethingChecked() {
    DmGuidelineSubject* subject = guidelinePage();
    if (subject == nullptr) return false;
    bool found = false;
    for (const auto& item : subject->getListItems()) {
        if (!item.second.first) continue;
        subject->setChosenIndex(item.first);
        found = true;
    }
    return found;
}

bool DmGuidelineSubjectFilter::onNext(CommandParameter* parameter) {
    if (!MediaReadPageBaseSubjectFilter::onNext(parameter)) return false;
    if (!isSomethingChecked()) AfxMessageBox("基準を選択してください。", MB_ICONINFORMATION);
    return true;
}
