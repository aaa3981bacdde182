#include <ostrab/MokurokuCreater.h>

#include <ostraa/MokurokuCreater.h>

namespace mlit_doboku_sekkei_inded_h16_06 {

namespace index = mlit_doboku_sekkei_inded_h13_08;

MokurokuCreater::MokurokuCreater(IRule* rule) : MokurokuCreaterImpl(rule) {}

MokurokuCreater::~MokurokuCreater() = default;

bool MokurokuCreater::createBaseInfo() {
    static const index::CatalogueBaseTable table = {
        {"基礎情報", "メディア総枚数"},   {"業務件名等", "業務名称"},       {"業務件名等", "住所"},
        {"業務件名等", "対象水系路線名"}, {"業務件名等", "履行期間-着手"},   {"業務件名等", "履行期間-完了"},
        {"発注者情報", "発注者機関事務所名"}, {"受注者情報", "受注者名"}, {"業務情報", "主な業務の内容"},
        {"業務情報", "業務概要"},
    };
    return index::createCatalogueBaseInfo(m_root, getXmlFile(), table,
                                          [this](Xcs270XmlNode* parent, RorozXmlData* data,
                                                 const std::string& element, const std::string& category) {
                                              return createBaseInfo(parent, data, element, category);
                                          });
}

bool MokurokuCreater::createBaseInfo(Xcs270XmlNode* parent, RorozXmlData* data, const std::string& element,
                                     const std::string& category) {
    return index::appendCatalogueBaseData(parent, data, element, category);
}

}  // namespace mlit_doboku_sekkei_inded_h16_06
