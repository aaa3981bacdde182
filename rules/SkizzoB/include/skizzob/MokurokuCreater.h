// The drawing packs' catalogue (role 8): the engine's, except that a class directly below a view
// node of kind 0 counts every drawing file of the rule, not the files the view shows below it.
#pragma once

#include <moldo/MokurokuCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT MokurokuCreater : public MokurokuCreaterImpl {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    using MokurokuCreaterImpl::createSeikaInfo;
    bool createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) override;
    // The real drawing files (3003) anywhere below the rule's root node.
    virtual unsigned int getUnderRuleRealFileCount();
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
