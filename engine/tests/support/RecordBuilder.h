// Delivery objects with their XML-data role, made as the reader makes them, so that checker and
// driver tests need no reader: the objects of a management file of the fixture medium (its kinds
// from the rule's structure master), or a single record written in a test. Each management file
// is held by a control file that the builder owns; the objects belong to the object manager and
// hang in the delivery tree.
#pragma once

#include <garnox/ROROZ_TYPE.h>

#include <memory>
#include <string>
#include <vector>

class ControlXmlFile;
class HierarchyManager;
class IRoroz;
class IRule;
class ObjectManager;
class TreeNode;
class XmlDOMDocument;

namespace moldo_test {

class RecordBuilder {
public:
    RecordBuilder(unsigned int product, ObjectManager& objects, HierarchyManager& hierarchy);
    ~RecordBuilder();
    RecordBuilder(const RecordBuilder&) = delete;
    RecordBuilder& operator=(const RecordBuilder&) = delete;

    // Reads the management file at `path` (validated against the DTD beside it, so layout
    // whitespace gives no text) with the kinds of the rule's structure master: an object of the
    // kind without parent (the medium's root folder) as the root of the delivery tree, the
    // management file (with its path) as an object of its control-file kind under it, whose record is the
    // document element, and under that one object per element named by the type name of each
    // kind with XML data and no control-file role, whose record is that element. Each object
    // with XML data gets its kind's schema section. False when the file or the master cannot be
    // read.
    bool readManagementFile(IRule* rule, const std::string& path);
    IRoroz* managementFile() const { return m_file; }
    const std::vector<IRoroz*>& records() const { return m_records; }
    // The control file of the last management file read or record made.
    ControlXmlFile* control() const;
    XmlDOMDocument* document() const;

    // One object of the kind with the roles (XML data at least) whose record is the root
    // element of `xml` (CP932 text of one element), under `parent`, else under the tree's root
    // when there is one.
    IRoroz* makeRecord(unsigned int kind, const std::string& xml, unsigned int roles = ROLE_XMLDATA,
                       unsigned int section = 0, const std::string& name = std::string(), TreeNode* parent = nullptr);

private:
    IRoroz* makeObject(unsigned int kind, unsigned int roles, const std::string& name);
    void attach(IRoroz* object, unsigned int section, ControlXmlFile& control, const void* element);

    unsigned int m_product;
    ObjectManager& m_objects;
    HierarchyManager& m_hierarchy;
    std::vector<std::unique_ptr<ControlXmlFile>> m_controls;
    IRoroz* m_file = nullptr;
    TreeNode* m_fileNode = nullptr;
    std::vector<IRoroz*> m_records;
    std::string m_folder;
};

}  // namespace moldo_test
