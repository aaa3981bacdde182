#include <tamrikg/ImageReaderDepend.h>

#include <tamrike/ImageReaderDepend.h>

namespace mlit_doboku_sekkei_survey_chikei_H20_05 {

ImageReaderDepend::ImageReaderDepend(IRule* rule) : mlit_doboku_sekkei_survey_depend_H20_05::ImageReaderDepend(rule) {}
ImageReaderDepend::~ImageReaderDepend() = default;

bool ImageReaderDepend::checkSeikakubunName(const std::string& name) {
    return mlit_doboku_sekkei_survey_chikei_H15_03::ImageReaderDepend::isTopographicResultClass(name);
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H20_05
