// The image view of the survey agency variant of edition H20_05, for the packs that build on it:
// the first agency variant's image view unchanged.
#pragma once

#include <tamrika/ImageViewCreaterDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

class RZ_EXPORT ImageViewCreaterDepend : public maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend {
public:
    explicit ImageViewCreaterDepend(IRule* rule);
    ~ImageViewCreaterDepend() override;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
