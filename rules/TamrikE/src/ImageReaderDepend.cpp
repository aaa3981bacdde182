#include <tamrike/ImageReaderDepend.h>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

ImageReaderDepend::ImageReaderDepend(IRule* rule) : maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend(rule) {}
ImageReaderDepend::~ImageReaderDepend() = default;

bool ImageReaderDepend::checkSeikakubunName(const std::string& name) { return isTopographicResultClass(name); }

bool ImageReaderDepend::isTopographicResultClass(const std::string& name) { return name == "OTHRS" || name == "DATA"; }

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
