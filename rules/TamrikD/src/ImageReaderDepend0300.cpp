#include <tamrikd/ImageReaderDepend0300.h>

#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>

#include <moldo/RegistTreeIndex.h>

#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <quenta/XmlDOMDocument.h>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

ImageReaderDepend0300::ImageReaderDepend0300(IRule* rule) : maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend(rule) {}

ImageReaderDepend0300::~ImageReaderDepend0300() = default;

bool ImageReaderDepend0300::action() {
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (RegistTreeIndex::firstOfKind(hierarchy, hierarchy.getRoot(), tamrik::kSurveyFileKind, false) == nullptr) return true;
    if (survey::getSurveyIRule(getIRule()) == nullptr) {
        loggingXmlFileVersionError();
        return true;
    }
    return ImageReaderImpl::action();
}

int ImageReaderDepend0300::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    m_parentItem = parent;
    m_childItems = &items;
    if (m_xmlDom == nullptr) return static_cast<int>(items.size());
    Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
    return registFileNode(top) ? static_cast<int>(items.size()) : 0;
}

bool ImageReaderDepend0300::registFileNode(Xcs270XmlNode&) {
    return tamrik::forEachSectionElementWhile(
        m_xmlDom, [this](const std::string& name) { return getSecByFileCreateName(name); },
        [this](unsigned int section, Xcs270XmlNode& element) { return registOrgFile(section, element); });
}

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
