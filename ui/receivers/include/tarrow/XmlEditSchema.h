// What the XML-editing receivers share: an object's ordering-documents XML data (role 32) and the
// schema master that lays it out, opened read-only, with the element fields the receivers test.
#pragma once

#include <brume/MasterData.h>

#include <garnox/SchemaMasterOperator.h>

#include <quenta/Xcs270XmlNode.h>

#include <memory>
#include <string>
#include <vector>

class CommandParameter;
class DmRorozXmlData;
class IRoroz;

class XmlEditSchema {
public:
    // The group mark of a schema record: a member of a repeating group, or on a repeating
    // element the group itself.
    static const unsigned int kGroupMark = 23;

    // Closed when the object has no XML data or its schema master cannot be read. A missing
    // schema-master manager passes its BrumeException on.
    explicit XmlEditSchema(IRoroz* object);
    ~XmlEditSchema();
    XmlEditSchema(const XmlEditSchema&) = delete;
    XmlEditSchema& operator=(const XmlEditSchema&) = delete;

    bool isOpen() const { return m_schema != nullptr; }
    // Only while open.
    DmRorozXmlData& data() const { return *m_data; }
    SchemaMasterOperator& schema() const { return *m_schema; }

    // A null record when the schema does not list the element.
    MasterData element(const std::string& name) const;
    // The same record, and in the same walk whether the element repeats as
    // DmRorozXmlData::isRepeatData answers it: a record of the data's section (every section for
    // section 0) named so, in any case, appears twice or more.
    MasterData element(const std::string& name, bool& repeating) const;
    bool isGroupMember(MasterData& record) const;
    // What an update of an element asks of the schema, as element(name, repeating) and
    // isGroupMember answer it: whether the schema lists the element, whether it repeats in the
    // data's section and whether its record is a group member; and whether the schema lists it in
    // other sections only, not in the data's own (for section 0 every section is its own): an item
    // of another record, such as the management file's 共通情報 beside a drawing's 図面情報, which
    // this record must not hold.
    struct ElementFacts {
        bool listed = false;
        bool repeating = false;
        bool member = false;
        bool elsewhere = false;
    };
    // From an index of the schema master's records that the thread keeps and takes again once the
    // master has other records (a load, an added, moved or removed record): an update is asked of
    // one element after another. False where an XmlEditSchema of the data would be closed.
    static bool elementFacts(DmRorozXmlData& data, const std::string& name, ElementFacts& facts);

    // A number field of a record, decimal; empty or absent counts as 0.
    static unsigned int number(const MasterData& record, const char* field);
    static bool repeats(const MasterData& record);

    // The group of the group commands: "RepeatParent", then "ParentRepeatIndex" (the occurrence of
    // the group's parent element, -1 the last); reading stops at the first key missing.
    static void groupAddress(CommandParameter* parameter, std::string& group, int& parentIndex);
    // What a group command addresses: its object ("IRoroz", FennixException without it), the group
    // and the parent's occurrence; the object's XML data, null without one.
    static DmRorozXmlData* groupCommand(CommandParameter* parameter, IRoroz*& object, std::string& group,
                                        int& parentIndex);
    // The schema records of the element's parents (親項目名), nearest first, up to a record
    // without a parent or a parent the schema does not list; false when the chain comes back to
    // an element it passed (a loop), `chain` then holding what was climbed.
    static bool ancestors(SchemaMasterOperator& schema, const std::string& element, std::vector<MasterData>& chain);
    // The elements named `name` at or below `root`, in document order.
    static std::vector<Xcs270XmlNode> elementsAtOrBelow(const Xcs270XmlNode& root, const std::string& name);

private:
    DmRorozXmlData* m_data = nullptr;
    std::unique_ptr<SchemaMasterOperator> m_schema;
};
