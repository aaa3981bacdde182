// The keyed record of the system: named values kept in byte order of their keys (CP932 bytes,
// a key before every longer key that starts with it). Used for settings, log records and
// check reports; the record owns its values and copies deeply.
#pragma once

#include <brume/MasterItem.h>

#include <map>
#include <string>

class Properties {
public:
    typedef std::map<std::string, MasterItem> PropertyMap;
    typedef PropertyMap::iterator iterator;

    Properties();
    explicit Properties(const std::string& name);
    Properties(const Properties& other);
    Properties& operator=(const Properties& other);
    virtual ~Properties();

    // The value under `key`; a missing key is first stored with an empty value.
    virtual MasterItem& getProperty(const std::string& key);
    // The value read as a number is not 0; a missing key is stored empty first and gives false.
    virtual bool getBoolProperty(const std::string& key);
    virtual void setProperty(const std::string& key, MasterItem value);
    virtual void removeProperty(const std::string& key);
    virtual iterator begin();
    virtual iterator end();

    MasterItem& operator[](const std::string& key);
    // Tests presence without creating the entry.
    bool isExistPropety(const std::string& key) const;
    // The value under `key`, or null when there is none; never creates the entry.
    const MasterItem* findProperty(const std::string& key) const;

private:
    std::string m_name;
    PropertyMap m_properties;
};
