// What the check types of the final-existence check of edition H20_05 share.
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <garnox/Evaluation.h>

#include <functional>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {
namespace survey_exist {

const char* const kError = Evaluation::Error;
// The survey-data objects, whose XML data and management files name what they record.
const unsigned int kSurveyDataKind = 6001;
const unsigned int kBlockSpecial = 1104;
const unsigned int kLevelSpecials[] = {1086, 1087, 1088};
const unsigned int kResultNameSpecial = 1089;
const unsigned int kFileSection = 6011;
const unsigned int kFileSpecial = 1090;
const char* const kOthers = "OTHRS";

// Every element at or below `top`, in document order.
inline void forEachElement(const Xcs270XmlNode& top, const std::function<void(Xcs270XmlNode&)>& visit) {
    Xcs270XmlNodeIterator walk(top, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) visit(node);
}

}  // namespace survey_exist
}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
