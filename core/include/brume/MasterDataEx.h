// A master record that keeps its parameters as an ordered list of (name, value) pairs, so
// reads do not walk the XML. A name that occurs at separate places in the element forms one
// run in the list. Every change requires the editable flag (BrumeException otherwise).
#pragma once

#include <brume/MasterData.h>

#include <list>
#include <map>
#include <string>
#include <utility>

class MasterDataEx : public MasterData {
public:
    typedef std::list<std::pair<std::string, std::string>> ParamList;

    MasterDataEx();
    MasterDataEx(const MasterDataEx& other);
    MasterDataEx& operator=(const MasterDataEx& other);

    ~MasterDataEx() override;
    MasterItem getParam(const std::string& name, std::list<MasterItem>& values) const override;
    MasterItem getParam(const std::string& name) const override;
    using MasterData::getParam;
    // Inserts after the last pair of the first run of that name, or at the end.
    MasterItem appendParam(const std::string& name, MasterItem value) override;
    bool removeParam(const std::string& name, MasterItem value) override;
    bool removeParam(const std::string& name) override;
    // True when the parameter list is empty.
    bool isNull() const override;
    bool create(IMasterOperator* op) override;

    // Gives the first pair of that name the value; answers whether there was one.
    bool setParam(std::string name, MasterItem value);
    // Adds a pair for every child element (not cleared first) and makes it the record element.
    bool setData(Xcs270XmlNode element);
    bool operator==(const MasterDataEx& other) const;

private:
    friend class MasterData;

    // Gives the n-th pair of that name (from 0) the value, or appends one when there are fewer.
    void setNthParam(const std::string& name, size_t n, const std::string& value);

    ParamList m_params;
    std::map<std::string, std::string> m_map;
};
