// What the file-list tests share: an object manager, the view hierarchies and the rules factory of
// OneRule.h with its masters written by the test.
#pragma once

#include "../TarrowFixture.h"
#include "../../../engine/tests/support/DeliveryTree.h"
#include "OneRule.h"

#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/SchemaMaster.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <win32/path.h>

#include <map>
#include <memory>
#include <string>

namespace tarrow_test {

// Builds a small product in memory and on disk for the file-list tests: managers, view trees and a
// rules factory whose masters are loaded from XML texts written to a temporary folder. SetUp must
// have run before an object or node is made, since make() hands the loaded schema to the XML data
// and the node helpers ask the view manager for their tree. Objects come from make() or record(),
// and fileNode() then hangs them under nodes from node().
class FileListModel : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        views = new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY});
        views->initialize();
        add(MANAGER_VIEW_HIERARCHY, views);
        rules = new OneRuleFactory(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        folder = rz::test::makeTempDir("filelist");
        rules->rule.masters[102] = master(102, "STRUCT.XML", kStructMaster);
        rules->rule.masters[118] = master(118, "INSPECT.XML", kInspectElements);
        schema = new SchemaMaster(MASTER_TYPE{product, MASTER_SCHEMA});
        rz::test::writeFile(rz::join(folder, "SCHEMA.XML"), kSchema);
        EXPECT_TRUE(schema->load(rz::join(folder, "SCHEMA.XML"), true));
        rules->rule.masters[101] = schema;
    }

    // The text is written to the folder and loaded from there, so two masters need different
    // names. A failed load is reported with the name, and the object is still returned.
    IMaster* master(unsigned int number, const char* name, const char* text) {
        auto* made = new IMaster(MASTER_TYPE{product, number});
        rz::test::writeFile(rz::join(folder, name), text);
        EXPECT_TRUE(made->load(rz::join(folder, name), true)) << name;
        return made;
    }

    IRoroz* make(unsigned int kind, unsigned int roles, const std::string& name,
                 const std::map<std::string, std::string>* xml = nullptr) {
        // The XML role is masked out here because the role with the test's own values is added
        // below. Asked for XML data and relations, create() gets relations alone; with `xml` null
        // the object has no XML role from here.
        IRoroz* object = objects->create(ROROZ_TYPE{product, kind, roles & ~static_cast<unsigned int>(ROLE_XMLDATA)}, 0);
        object->setName(name);
        if (xml != nullptr) object->addRole(new moldo_test::TableXmlData(*xml, schema, 2));
        return object;
    }
    // An XML-data record with inspection information and values for A, B and T.
    IRoroz* record(const std::string& name, const std::string& a, const std::string& b, const std::string& t = "") {
        // A, B and T are put in even when empty, so an empty `t` is an empty value and not a
        // missing one.
        const std::map<std::string, std::string> values{{"A", a}, {"B", b}, {"T", t}};
        return make(kRecord, ROLE_XMLDATA | ROLE_RELATE | ROLE_INSPECTIONINFO, name, &values);
    }

    ViewHierarchy* view(ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) { return views->getView(type); }
    ViewNode* node(ViewNode* parent, unsigned int id, const char* name, ViewNode::NodeKind kind = ViewNode::KIND_FOLDER,
                   ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) {
        ViewNode* made = view(type)->createViewNode(id, kind, name, nullptr);
        // A null parent hangs the node directly under the view. A given parent must belong to the
        // same view type, since creating and appending both go through that view.
        return view(type)->appendChild(parent != nullptr ? parent : view(type), made);
    }
    ViewNode* fileNode(ViewNode* parent, IRoroz* object, ViewNode::NodeKind kind = ViewNode::KIND_FILE,
                       ViewHierarchy::VIEW_TYPE type = ViewHierarchy::INSPECTION_VIEW) {
        // As with node(), `parent` must come from the view that `type` names; here it may not be
        // left out.
        return view(type)->appendChild(parent, view(type)->createFileViewNode(object, kind));
    }

    // These pointers are null until SetUp has filled them.
    ObjectManager* objects = nullptr;
    ViewHierarchyManager* views = nullptr;
    OneRuleFactory* rules = nullptr;
    SchemaMaster* schema = nullptr;
    // Temporary folder of this test; the masters' and the schema's files lie here.
    std::string folder;
};

}  // namespace tarrow_test
