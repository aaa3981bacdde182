#include <ostraa/MokurokuCreater.h>

#include <moldo/CheckerSupport.h>
#include <moldo/OutputCreateOperator.h>

#include <garnox/RorozXmlData.h>
#include <quenta/Xcs270XmlNodeList.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

bool createCatalogueBaseInfo(
    Xcs270XmlNode& root, IRoroz* indexFile, const CatalogueBaseTable& table,
    const std::function<bool(Xcs270XmlNode*, RorozXmlData*, const std::string&, const std::string&)>& append) {
    try {
        RorozXmlData* data = moldo::xmlDataOf(indexFile);
        if (data == nullptr) return false;
        Xcs270XmlNode base = root.getElementsByTagName("基礎情報").item(0);
        base.setAttribute("type", "業務情報");
        for (const auto& entry : table) append(&base, data, entry.second, entry.first);
        return true;
    } catch (...) {
        return false;
    }
}

bool appendCatalogueBaseData(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                             const std::string& category) {
    Xcs270XmlNode child = OutputCreateOperator::createNode(parent, "基礎情報データ", data->getData(element));
    child.setAttribute("category", category);
    child.setAttribute("elementName", element);
    return true;
}

MokurokuCreater::MokurokuCreater(IRule* rule) : MokurokuCreaterImpl(rule) {}

MokurokuCreater::~MokurokuCreater() = default;

bool MokurokuCreater::createBaseInfo() {
    static const CatalogueBaseTable table = {
        {"基礎情報", "メディア総枚数"},     {"業務件名等", "業務名称"},         {"業務件名等", "住所"},
        {"業務件名等", "業務対象水系路線名"}, {"業務件名等", "履行期間-着手"},     {"業務件名等", "履行期間-完了"},
        {"発注者情報", "発注者機関事務所名"}, {"受注者情報", "受注者名"},         {"業務情報", "主な業務の内容"},
        {"業務情報", "業務概要"},
    };
    return createCatalogueBaseInfo(m_root, getXmlFile(), table,
                                   [this](Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                          const std::string& category) {
                                       return createBaseInfo(parent, data, element, category);
                                   });
}

bool MokurokuCreater::createBaseInfo(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                     const std::string& category) {
    return appendCatalogueBaseData(parent, data, element, category);
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
