// The index file's part of the catalogue: "基礎情報" typed "業務情報" with one "基礎情報データ"
// (attributes "category" and "elementName") per entry of the edition's table of the index file's
// elements, in order, an absent element giving an empty text.
#pragma once

#include <moldo/MokurokuCreaterImpl.h>
#include <win32/module.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class RorozXmlData;

namespace mlit_doboku_sekkei_inded_h13_08 {

// (category, element) of the catalogue's base information, in order.
typedef std::vector<std::pair<std::string, std::string>> CatalogueBaseTable;

// The steps both index catalogues share: the base element of the catalogue under `root` typed
// "業務情報", then `append` (parent, XML data, element, category) once per entry of the table. False
// without the index file's XML data or on any exception.
RZ_EXPORT bool createCatalogueBaseInfo(
    Xcs270XmlNode& root, IRoroz* indexFile, const CatalogueBaseTable& table,
    const std::function<bool(Xcs270XmlNode*, RorozXmlData*, const std::string&, const std::string&)>& append);

// One "基礎情報データ" under the parent: the element's text with its category and element name.
RZ_EXPORT bool appendCatalogueBaseData(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                       const std::string& category);

class RZ_EXPORT MokurokuCreater : public MokurokuCreaterImpl {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    bool createBaseInfo() override;
    virtual bool createBaseInfo(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                const std::string& category);
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
