// A handle on one record of a master: an XML element whose child elements are its parameters,
// plus the record's cached parameter list (MasterDataEx) when the handle came from an operator.
// Reads of a missing parameter give an empty item; every write through a handle that is not
// editable throws BrumeException and changes nothing.
#pragma once

#include <brume/MasterItem.h>

#include <quenta/Xcs270XmlNode.h>

#include <list>
#include <memory>
#include <string>
#include <utility>

class IMasterOperator;
class MasterDataEx;

class MasterData {
public:
    // One parameter element read by getAttrParam: its text and the asked-for attributes that
    // it carries with a value, in the order in which they were asked for.
    struct MASTER_INFO {
        MasterItem value;
        std::list<std::pair<std::string, std::string>> attributes;
    };

    MasterData();
    MasterData(bool editable, MasterDataEx* extension);
    MasterData(bool editable, const Xcs270XmlNode& element, MasterDataEx* extension);
    MasterData(const MasterData& other);
    MasterData& operator=(const MasterData& other);

    virtual ~MasterData();
    // Appends every value of the parameter to `values` (not cleared first); answers the first.
    virtual MasterItem getParam(const std::string& name, std::list<MasterItem>& values) const;
    virtual MasterItem getParam(const std::string& name) const;
    // Answers whether an existing parameter received the value; a handle with a cached list
    // changes the first parameter of that name, one without changes every one of them.
    virtual bool setParam(const std::string& name, MasterItem value);
    // Adds a parameter after the first run of parameters of that name (at the end when the
    // record has none); answers the value.
    virtual MasterItem appendParam(const std::string& name, MasterItem value);
    // Removes the first parameter of that name whose text is the value; an empty value never
    // matches. Answers whether one was removed.
    virtual bool removeParam(const std::string& name, MasterItem value);
    // Removes every parameter of that name; answers whether one was removed.
    virtual bool removeParam(const std::string& name);
    // No element, or an element that is not (or no longer) in a document tree; a plain record
    // (see MasterDataEx) is never null.
    virtual bool isNull() const;
    // Makes this handle a new record of the operator's master, built from the master's
    // template with every parameter empty and not yet inserted. False for a null or
    // read-only operator.
    virtual bool create(IMasterOperator* op);

    bool isEditable() const;
    // The values of the parameters of that name whose attribute has the given value (a missing
    // attribute reads as empty), appended to `values`; answers the first.
    MasterItem getParam(const std::string& name, const std::string& attrName, const std::string& attrValue,
                        std::list<MasterItem>& values) const;
    // Fills the first empty parameter of that name, or marks the first one holding the value,
    // with the attribute; answers true. Otherwise appends a new parameter and answers false.
    bool setParam(const std::string& name, MasterItem value, const std::string& attrName, MasterItem attrValue);
    MasterItem appendParam(const std::string& name, MasterItem value, const std::string& attrName,
                           MasterItem attrValue);
    // Clears `result`, then adds one entry per parameter of that name that holds text.
    bool getAttrParam(const std::string& name, std::list<std::string>& attrNames, std::list<MASTER_INFO>& result) const;
    MasterItem getParamAttribute(const std::string& name, const std::string& attrName) const;
    MasterItem getParamAttribute(const std::string& name, const std::string& attrName,
                                 std::list<MasterItem>& values) const;
    // Equal content: the same parameter names and texts in the same order (attributes and the
    // layout whitespace between elements are not compared). A plain record compares its list.
    bool operator==(const MasterData& other) const;

protected:
    bool equals(const Xcs270XmlNode& a, const Xcs270XmlNode& b) const;

    bool m_bEditable;
    Xcs270XmlNode m_element;
    MasterDataEx* m_pExtension;

private:
    friend class IMasterOperator;
    friend class MasterDataEx;

    void requireEditable() const;
    // A plain record of its master: no element, its list alone (see MasterDataEx).
    bool isPlain() const;
    // A record list that was made by create or importData and is not yet owned by a master
    // stays owned by its handles (and their copies) until an operator inserts it.
    void adoptNewExtension(MasterDataEx* extension);
    void passOwnershipToMaster();

    std::shared_ptr<MasterDataEx> m_newExtension;
    std::shared_ptr<bool> m_newExtensionInserted;
};
