// The image view of the survey documents: the working copy of the rule's image view master (117)
// in memory, tidied as the agency views tidy theirs (node id 99999 dropped, the others folder
// last); no per-survey folders are added. "MST_IMAGE_VIEWDEF" not loaded and a failed tidy
// ("INSPECT.XMLのソートに失敗しました。") are logged and give no view.
#pragma once

#include <tamrika/ImageViewCreaterDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT ImageViewCreaterDepend0300 : public maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend {
public:
    explicit ImageViewCreaterDepend0300(IRule* rule);
    ~ImageViewCreaterDepend0300() override;

protected:
    IMaster* getViewDefMasterExtend() override;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
