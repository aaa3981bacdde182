// The catalogue's base information of the index files from June 2004 on: OstraA's, with the route
// name element "対象水系路線名".
#pragma once

#include <moldo/MokurokuCreaterImpl.h>
#include <win32/module.h>

#include <string>

class RorozXmlData;

namespace mlit_doboku_sekkei_inded_h16_06 {

class RZ_EXPORT MokurokuCreater : public MokurokuCreaterImpl {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    bool createBaseInfo() override;
    virtual bool createBaseInfo(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                const std::string& category);
};

}  // namespace mlit_doboku_sekkei_inded_h16_06
