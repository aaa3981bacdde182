#include <tamrikc/IrregularImageReader.h>

#include <tamrika/RuleFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>

#include <axiomet/AbstractIRule.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    return tamrik::removeRegularSurveyObjects(getIRule(), *m_userObjects);
}

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                             WorkAreaManager::WorkAreaObject* object) {
    // the document folder is the guideline's only under the ministry's cadastral versions
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(getIRule()));
    if (!survey::isMinistryVersion(surveyRule, survey::Versions::Eight)) return false;
    unsigned int kind = 0;
    if (!isDoc(object, kind)) return false;
    return createDocRegisterOperator(item, children, object, kind);
}

bool IrregularImageReader::isDoc(WorkAreaManager::WorkAreaObject* object, unsigned int& kind) {
    if (object == nullptr) return false;
    if (isDocFolder(object->path)) {
        kind = tamrik::kDocFolderKind;
        return true;
    }
    if (isDocFile(object->path) && chackDocFileName(object->path)) {
        kind = tamrik::kDocFileKind;
        return true;
    }
    return false;
}

bool IrregularImageReader::isDocFolder(const std::string& path) { return tamrik::isSurveyDocFolder(path, m_mediaNum); }

bool IrregularImageReader::isDocFile(const std::string& path) { return tamrik::isSurveyDocFile(path); }

bool IrregularImageReader::chackDocFileName(const std::string&) { return true; }

bool IrregularImageReader::createDocRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                     WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
    tamrik::appendRegisterItem(createRegisterOperator(), m_specNode, kind, m_mediaNum, object->path, item, children);
    return true;
}

FileRegisterOperator* IrregularImageReader::createRegisterOperator() {
    return new mlit_doboku_sekkei_survey_H15_03::RuleFileRegisterOperator(nullptr, getIRule(), nullptr);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
