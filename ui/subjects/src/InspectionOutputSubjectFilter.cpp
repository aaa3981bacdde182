#include <tarrow/InspectionOutputSubject.h>
#include <tarrow/Edition.h>
#include <tarrow/Command.h>
#include <tarrow/InspectionOutputSubjectFilter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

namespace {

bool checked(CommandParameter* parameter) { return getTParameter<bool>(parameter, "Generalbool")->getValue(); }

}  // namespace

InspectionOutputSubjectFilter::InspectionOutputSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

InspectionOutputSubjectFilter::~InspectionOutputSubjectFilter() = default;

InspectionOutputSubject* InspectionOutputSubjectFilter::subject() {
    return dynamic_cast<InspectionOutputSubject*>(m_pSubject);
}

bool InspectionOutputSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::InspectionListAdd: onListAdd(parameter); break;
    case Command::InspectionOption1: onOption1(parameter); break;
    case Command::InspectionOption2: onOption2(parameter); break;
    case Command::InspectionTagInfo: onTagInfo(parameter); break;
    case Command::InspectionRedInfo: onRedInfo(parameter); break;
    case Command::InspectionFileSave: onFileSave(parameter); break;
    case Command::IsInspectionOutput: isInspectionOutputSubject(parameter); break;
    case Command::InspectionSendMail: onSendMail(parameter); break;
    default: break;
    }
    return true;
}

bool InspectionOutputSubjectFilter::isInclude(CommandParameter*) { return false; }

bool InspectionOutputSubjectFilter::initUpdate() {
    InspectionOutputSubject* model = subject();
    if (model == nullptr) return false;
    // the client never attaches the check-result list
    if (tarrow::kClientEdition) model->setListAdd(false);
    model->setOption(0);
    model->setTagInfo(true);
    model->setRedInfo(true);
    model->setSendMail(false);
    return true;
}

bool InspectionOutputSubjectFilter::onListAdd(CommandParameter* parameter) {
    if (subject() == nullptr) return false;
    subject()->setListAdd(checked(parameter));
    return true;
}

bool InspectionOutputSubjectFilter::onOption1(CommandParameter*) {
    if (subject() == nullptr) return false;
    subject()->setOption(0);
    return true;
}

bool InspectionOutputSubjectFilter::onOption2(CommandParameter*) {
    if (subject() == nullptr) return false;
    subject()->setOption(1);
    return true;
}

bool InspectionOutputSubjectFilter::onTagInfo(CommandParameter* parameter) {
    if (subject() == nullptr) return false;
    subject()->setTagInfo(checked(parameter));
    return true;
}

bool InspectionOutputSubjectFilter::onRedInfo(CommandParameter* parameter) {
    if (subject() == nullptr) return false;
    subject()->setRedInfo(checked(parameter));
    return true;
}

bool InspectionOutputSubjectFilter::onFileSave(CommandParameter* parameter) {
    if (subject() == nullptr) return false;
    subject()->setFileSave(checked(parameter));
    return true;
}

bool InspectionOutputSubjectFilter::onSendMail(CommandParameter* parameter) {
    if (subject() == nullptr) return false;
    subject()->setSendMail(checked(parameter));
    return true;
}

bool InspectionOutputSubjectFilter::isInspectionOutputSubject(CommandParameter*) { return subject() != nullptr; }
