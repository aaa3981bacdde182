// The topographic image and inspection views: the agency views with the topographic placing of
// result files. In the image view a sub-category node sits under the result folder and names the
// sub-category; in the inspection view the result folder sits under the sub-category's folder.
#pragma once

#include <tamrike/ViewCreaterDepend.h>

#include <tamrika/ImageViewCreaterDepend.h>
#include <tamrika/InspectViewCreaterDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

class RZ_EXPORT ImageViewCreaterDepend
    : public ViewCreaterDepend<maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend> {
public:
    explicit ImageViewCreaterDepend(IRule* rule);
    ~ImageViewCreaterDepend() override;

protected:
    // The node's parent is the result folder.
    bool checkSeikaFolderName(ViewNode* node) override;
    // The node's own name.
    std::string getSaikubunName(ViewNode* node) override;
};

class RZ_EXPORT InspectViewCreaterDepend
    : public ViewCreaterDepend<maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend> {
public:
    explicit InspectViewCreaterDepend(IRule* rule);
    ~InspectViewCreaterDepend() override;

protected:
    // The node is the result folder.
    bool checkSeikaFolderName(ViewNode* node) override;
    // The parent's name; empty without a parent.
    std::string getSaikubunName(ViewNode* node) override;
};

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
