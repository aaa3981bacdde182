// Delivery trees for the engine's tests and benchmarks: objects made through the object manager
// of the active product and linked by its hierarchy manager. A management-XML record gets a
// stand-in data role that answers its element values from a table instead of a control file, and
// its schema master and section when given them.
// Header only, so the benchmark program builds its trees with the same code.
#pragma once

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <list>
#include <map>
#include <string>
#include <utility>

namespace moldo_test {

class TableXmlData : public RorozXmlData {
public:
    // With a schema master (not owned), the object's records are those of `section` in it.
    explicit TableXmlData(std::map<std::string, std::string> values, SchemaMaster* schema = nullptr,
                          unsigned int section = 0)
        : RorozXmlData(ROROZ_TYPE{0, 0, ROLE_XMLDATA}), m_values(std::move(values)), m_schema(schema),
          m_section(section) {}

    std::string getData(const std::string& tag) override {
        const auto found = m_values.find(tag);
        return found == m_values.end() ? std::string() : found->second;
    }
    bool getData(const std::string& tag, std::list<std::string>& values) override {
        const auto found = m_values.find(tag);
        if (found == m_values.end()) return false;
        values.push_back(found->second);
        return true;
    }
    SchemaMaster* getSchemaMaster() override { return m_schema; }
    unsigned int getSectionType() override { return m_section; }

private:
    std::map<std::string, std::string> m_values;
    SchemaMaster* m_schema;
    unsigned int m_section;
};

class DeliveryTree {
public:
    DeliveryTree(unsigned int product, ObjectManager& objects, HierarchyManager& hierarchy)
        : m_product(product), m_objects(objects), m_hierarchy(hierarchy) {}

    // A new object of the kind and roles as the last child of `parent` (the root when null); with
    // `xml` the object gets the table's data role whatever `roles` says of bit 32.
    TreeNode* add(TreeNode* parent, unsigned int rorozID, unsigned int roles, const std::string& name,
                  const std::map<std::string, std::string>* xml = nullptr, SchemaMaster* schema = nullptr,
                  unsigned int section = 0) {
        const unsigned int ownRoles = xml != nullptr ? roles & ~static_cast<unsigned int>(ROLE_XMLDATA) : roles;
        IRoroz* object = m_objects.create(ROROZ_TYPE{m_product, rorozID, ownRoles}, 0);
        if (object == nullptr) return nullptr;
        object->setName(name);
        if (xml != nullptr) object->addRole(new TableXmlData(*xml, schema, section));
        return m_hierarchy.appendChild(object, parent);
    }

    // A second node of an existing object (not its main node).
    TreeNode* link(TreeNode* parent, IRoroz* object) { return m_hierarchy.appendChild(object, parent); }

private:
    unsigned int m_product;
    ObjectManager& m_objects;
    HierarchyManager& m_hierarchy;
};

// name(kind) of each node below and with `node`, children in brackets, for comparing whole trees.
inline std::string dumpTree(TreeNode* node) {
    if (node == nullptr) return "";
    IRoroz* object = node->getReference();
    std::string text =
        (object ? object->getName() : "?") + "(" + std::to_string(object ? object->getType().rorozID : 0) + ")";
    if (node->getFirstChild() != nullptr) {
        text += "[";
        for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            if (child != node->getFirstChild()) text += " ";
            text += dumpTree(child);
        }
        text += "]";
    }
    return text;
}

}  // namespace moldo_test
