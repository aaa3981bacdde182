#include <tarrow/Command.h>
#include <tarrow/TagSettingSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

TagSettingSubject::TagSettingSubject(unsigned int productID) : Subject(productID) {}

TagSettingSubject::~TagSettingSubject() { m_objectIDs.clear(); }

TagSettingSubject::ID_LIST& TagSettingSubject::getObjectIDList() { return m_objectIDs; }

SubjectFilter* TagSettingSubject::createFilter() { return new TagSettingSubjectFilter(this); }

TagSettingSubjectFilter::TagSettingSubjectFilter(TagSettingSubject* subject)
    : SubjectFilter(subject),
      m_pTags(subject) {}

TagSettingSubjectFilter::~TagSettingSubjectFilter() = default;

bool TagSettingSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::TagSetting:
    case Command::XmlTagSetting:
        try {
            if (CommandParameter::PARAMETER_LIST* ids = parameter->getParameter("RorozObjectID")) {
                for (Parameter* value : *ids) {
                    if (auto* id = dynamic_cast<TParameter<unsigned int>*>(value))
                        m_pTags->getObjectIDList().push_back(id->getValue());
                }
            }
        } catch (...) {
            return false;
        }
        return true;
    case MenuCommand::AllUpdate:
    case Command::FilePreviewLabelSave: return true;
    default: return false;
    }
}

bool TagSettingSubjectFilter::isInclude(CommandParameter*) { return false; }

bool TagSettingSubjectFilter::initUpdate() { return true; }
