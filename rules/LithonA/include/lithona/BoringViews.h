// The boring logs' views (roles 4 and 3): the engine's builders, with the user folders and user
// files of the data, log and simplified-log folders (kinds 5010, 5012 and 5022 of the structure)
// left out.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    // Up the ancestors: true at the medium's top (kind 0), false at a regulation folder of one of
    // those kinds; false when the walk ends without either.
    bool isRegistUserFolder(TreeNode* node) override;
};

class RZ_EXPORT InspectViewCreater : public InspectViewCreaterImpl {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;

protected:
    using InspectViewCreaterImpl::checkTargetNode;
    // A user file as checkRegistUserFile decides; every other node.
    bool checkTargetNode(TreeNode* node) override;
    // False when the node or one of its ancestors is of one of those folder kinds.
    virtual bool checkRegistUserFile(TreeNode* node);
};

// Whether `kind` is one of the folders whose unlisted content the boring-log views leave out.
RZ_EXPORT bool isOtherPacksFolder(unsigned int kind);

}  // namespace mlit_doboku_sekkei_BORING_H15_07
