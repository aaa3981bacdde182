#include "RecordBuilder.h"

#include <moldo/RuleStructure.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <testkit/testkit.h>
#include <win32/path.h>

namespace moldo_test {

RecordBuilder::RecordBuilder(unsigned int product, ObjectManager& objects, HierarchyManager& hierarchy)
    : m_product(product), m_objects(objects), m_hierarchy(hierarchy) {}

RecordBuilder::~RecordBuilder() = default;

ControlXmlFile* RecordBuilder::control() const { return m_controls.empty() ? nullptr : m_controls.back().get(); }

XmlDOMDocument* RecordBuilder::document() const { return m_controls.empty() ? nullptr : m_controls.back()->getDomData(); }

IRoroz* RecordBuilder::makeObject(unsigned int kind, unsigned int roles, const std::string& name) {
    IRoroz* object = m_objects.create(ROROZ_TYPE{m_product, kind, roles}, 0);
    if (object != nullptr) object->setName(name);
    return object;
}

void RecordBuilder::attach(IRoroz* object, unsigned int section, ControlXmlFile& control, const void* element) {
    control.setDataNode(object->getID(), *static_cast<const Xcs270XmlNode*>(element));
    auto& data = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
    data.setControlFile(&control);
    data.setSectionType(section);
}

bool RecordBuilder::readManagementFile(IRule* rule, const std::string& path) {
    const std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
    if (!structure) return false;
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, true)) return false;
    auto control = std::make_unique<ControlXmlFile>();
    control->setPath(path);
    ControlXmlFile& file = *control;
    file.setDomData(document.release());
    m_controls.push_back(std::move(control));
    const Xcs270XmlNode top = file.getDomData()->getDocument().getDocumentElement();

    m_records.clear();
    TreeNode* root = nullptr;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData kind = structure->indexOf(i);
        const unsigned int id = kind.getParam(StructMasterOperator::DRT_DENNOID).toUInt();
        const unsigned int roles = kind.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
        const std::string name = kind.getParam(StructMasterOperator::DRT_NAME).toString();
        if (kind.getParam(StructMasterOperator::DRT_PARENTID).toUInt() == 0 && root == nullptr) {
            root = m_hierarchy.appendChild(makeObject(id, roles, name), nullptr);
        }
    }
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData kind = structure->indexOf(i);
        const unsigned int id = kind.getParam(StructMasterOperator::DRT_DENNOID).toUInt();
        const unsigned int roles = kind.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
        if ((roles & ROLE_CONTROLFILE) == 0 || m_file != nullptr) continue;
        m_file = makeObject(id, roles, rz::fileName(path));
        if (roles & ROLE_REALFILE) dynamic_cast<RorozRealFile&>(m_file->getRole(ROLE_REALFILE)).setOnlyPath(path);
        m_fileNode = m_hierarchy.appendChild(m_file, root);
        if (roles & ROLE_XMLDATA) attach(m_file, structure->getSchemaSectionID(id), file, &top);
    }
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData kind = structure->indexOf(i);
        const unsigned int id = kind.getParam(StructMasterOperator::DRT_DENNOID).toUInt();
        const unsigned int roles = kind.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
        if ((roles & ROLE_XMLDATA) == 0 || (roles & ROLE_CONTROLFILE) != 0) continue;
        const std::string element = kind.getParam(StructMasterOperator::DRT_NAME).toString();
        const Xcs270XmlNodeList found = top.getElementsByTagName(element);
        for (int k = 0; k < found.getLength(); ++k) {
            const Xcs270XmlNode node = found.item(k);
            IRoroz* record = makeObject(id, roles, element);
            m_hierarchy.appendChild(record, m_fileNode);
            attach(record, structure->getSchemaSectionID(id), file, &node);
            m_records.push_back(record);
        }
    }
    return m_file != nullptr;
}

IRoroz* RecordBuilder::makeRecord(unsigned int kind, const std::string& xml, unsigned int roles, unsigned int section,
                                  const std::string& name, TreeNode* parent) {
    if (m_folder.empty()) m_folder = rz::test::makeTempDir("records");
    const std::string path = rz::join(m_folder, "RECORD" + std::to_string(m_controls.size() + 1) + ".XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + xml + "\r\n");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false)) return nullptr;
    auto control = std::make_unique<ControlXmlFile>();
    control->setPath(path);
    control->setDomData(document.release());
    const Xcs270XmlNode top = control->getDomData()->getDocument().getDocumentElement();
    IRoroz* object = makeObject(kind, roles | ROLE_XMLDATA, name);
    attach(object, section, *control, &top);
    if (parent != nullptr) {
        m_hierarchy.appendChild(object, parent);
    } else if (TreeNode* root = m_hierarchy.getRoot()) {
        m_hierarchy.appendChild(object, root);
    }
    m_controls.push_back(std::move(control));
    return object;
}

}  // namespace moldo_test
