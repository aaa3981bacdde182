// The topographic reader of edition H20_05: the second generation's agency reader that also
// registers result folders of the category "DATA" (exact) as survey information, as it does
// "OTHRS".
#pragma once

#include <tamrikc/ImageReaderDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_chikei_H20_05 {

class RZ_EXPORT ImageReaderDepend : public mlit_doboku_sekkei_survey_depend_H20_05::ImageReaderDepend {
public:
    explicit ImageReaderDepend(IRule* rule);
    ~ImageReaderDepend() override;

protected:
    bool checkSeikakubunName(const std::string& name) override;
};

}  // namespace mlit_doboku_sekkei_survey_chikei_H20_05
