#include <tamrikc/IrregularImageReader.h>

#include <survey/SurveyRule.h>

#include <axiomet/AbstractIRule.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

IrregularImageReader::IrregularImageReader(IRule* rule)
    : mlit_doboku_sekkei_survey_H15_03::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                             WorkAreaManager::WorkAreaObject* object) {
    // the document folder is the guideline's only under the ministry's cadastral versions
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(getIRule()));
    if (!survey::isMinistryVersion(surveyRule, survey::Versions::Eight)) return false;
    return mlit_doboku_sekkei_survey_H15_03::IrregularImageReader::registXmlNotWrittenRegulationData(item, children,
                                                                                                    object);
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
