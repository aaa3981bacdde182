// The topographic reader: the agency variant's reader that also registers result folders of the
// category "DATA" (exact) as survey information, as it does "OTHRS".
#pragma once

#include <tamrika/ImageReaderDepend.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

class RZ_EXPORT ImageReaderDepend : public maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend {
public:
    explicit ImageReaderDepend(IRule* rule);
    ~ImageReaderDepend() override;

    // The topographic result categories: exactly "OTHRS" or "DATA".
    static bool isTopographicResultClass(const std::string& name);

protected:
    bool checkSeikakubunName(const std::string& name) override;
};

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
