// A master record that keeps its parameters as an ordered list of (name, value) pairs, so
// reads do not walk the XML. A name that occurs at separate places in the element forms one
// run in the list. Every change requires the editable flag (BrumeException otherwise).
// A plain record (one that an operator appended to a master that keeps its appends plain) has no
// element at all: the list is the record, and it keeps its parameters' attributes beside it.
#pragma once

#include <brume/MasterData.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class MasterParamPlace;

class MasterDataEx : public MasterData {
public:
    typedef std::vector<std::pair<std::string, std::string>> Attributes;
    // A parameter's name, held once in the process for every record that has a parameter of that
    // name (the names are the masters' parameter names, a small set that is never freed): a copy
    // of a record copies no name, and two names are the same when they are one.
    class Name {
    public:
        explicit Name(const std::string& name);
        operator const std::string&() const { return *m_name; }
        bool operator==(const std::string& other) const { return *m_name == other; }
        bool operator!=(const std::string& other) const { return *m_name != other; }
        bool operator==(const Name& other) const { return m_name == other.m_name; }
        bool operator!=(const Name& other) const { return m_name != other.m_name; }

    private:
        const std::string* m_name;
    };
    // One parameter: its name (`first`), its text (`second`) and, in a plain record, the
    // attributes of its element. Kept in one array with the others, so that a copy of a record
    // (each new plain record is a copy of its master's template) is one allocation, not one per
    // parameter, and freeing it is one step.
    struct Param {
        Param(const std::string& name, std::string text) : first(name), second(std::move(text)) {}
        // A template's parameters are mostly empty and without attributes: those are made, not
        // copied.
        Param(const Param& other) : first(other.first) {
            if (!other.second.empty()) second = other.second;
            if (!other.attributes.empty()) attributes = other.attributes;
        }
        Param(Param&& other) noexcept = default;
        Param& operator=(const Param& other) = default;
        Param& operator=(Param&& other) noexcept = default;
        Name first;
        std::string second;
        Attributes attributes;
    };
    typedef std::vector<Param> ParamList;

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
    // A plain record: no element, the list alone.
    bool isPlainRecord() const { return m_plain; }

    // getParam(name) and setParam(name, text) of a record through a place of the name (see
    // MasterParamPlace): a record with a list reads and writes its first pair of the name at the
    // place's position when that pair is there, else finds it by name and moves the place to it.
    // A record without a list (or, for the write, with an element) goes by name.
    static MasterItem paramAt(const MasterData& record, const MasterParamPlace& place);
    static bool setParamAt(MasterData& record, const MasterParamPlace& place, const std::string& text);
    // getParam(name, values) through a place: every value of the name appended to `values`, the
    // first answered.
    static MasterItem paramsAt(const MasterData& record, const MasterParamPlace& place, std::list<MasterItem>& values);
    // paramsAt without a list: `visit` is handed the text of every value of the name in turn.
    template <class Visit>
    static void forEachParamAt(const MasterData& record, const MasterParamPlace& place, Visit visit);
    // paramAt(record, place).toUInt() without a copy of the text.
    static unsigned int uintAt(const MasterData& record, const MasterParamPlace& place);

private:
    friend class MasterData;
    friend class IMasterOperator;

    // Gives the n-th pair of that name (from 0) the value, or appends one when there are fewer.
    void setNthParam(const std::string& name, size_t n, const std::string& value);
    // Inserts as appendParam does; the new pair.
    ParamList::iterator insertParam(const std::string& name, const std::string& value);
    // setParam without copies of the name and the text.
    bool setFirstParam(const std::string& name, const std::string& text);
    // The same names and texts in the same order (attributes are not compared).
    static bool sameParams(const ParamList& a, const ParamList& b);

    // What a plain record answers in place of its element (see MasterData's methods of the same
    // names); a parameter without text stands for an element without a child.
    static std::string attributeOf(const Param& param, const std::string& name);
    static void setAttributeOf(Param& param, const std::string& name, const std::string& value);
    MasterItem plainParam(const std::string& name, const std::string& attrName, const std::string& attrValue,
                          std::list<MasterItem>& values) const;
    bool plainSetParam(const std::string& name, const std::string& value, const std::string& attrName,
                       const std::string& attrValue);
    void plainAppendParam(const std::string& name, const std::string& value, const std::string& attrName,
                          const std::string& attrValue);
    bool plainAttrParam(const std::string& name, std::list<std::string>& attrNames,
                        std::list<MasterData::MASTER_INFO>& result) const;
    MasterItem plainParamAttribute(const std::string& name, const std::string& attrName,
                                   std::list<MasterItem>* values) const;

    // The position of the first pair of the place's name, or m_params.size() without one.
    size_t positionOf(const MasterParamPlace& place) const;
    // A layout no record had before; given to a record whenever its list gains or loses a pair.
    static uint64_t freshLayout();

    ParamList m_params;
    bool m_plain = false;
    // The same names in the same order as every other record of the same stamp: a copy keeps
    // its source's stamp, so that records made from one template share a place's position.
    uint64_t m_layout = freshLayout();
};

// A parameter's name and the position in the record's list where the last record asked held its
// first value. Records made from one template share their layout, so a builder that reads or
// writes the same parameters of many records finds each name once rather than once per record;
// a record laid out otherwise is read by name and the place follows it. A position found for one
// record holds, without a look, for every record of its layout stamp. Any thread may use a
// place; one whose records differ in layout only costs the look-ups it was to save.
class MasterParamPlace {
public:
    explicit MasterParamPlace(const std::string& name) : m_name(name) {}
    MasterParamPlace(const MasterParamPlace&) = delete;
    MasterParamPlace& operator=(const MasterParamPlace&) = delete;
    const std::string& name() const { return m_name; }

private:
    friend class MasterDataEx;
    MasterDataEx::Name m_name;
    mutable std::atomic<size_t> m_position{0};
    // The layout stamp of the record that m_position was last found for (above kPositionBits)
    // and that position (below), in one word, so that no thread sees one without the other;
    // 0 for none.
    static constexpr unsigned kPositionBits = 24;
    mutable std::atomic<uint64_t> m_stamped{0};
};

template <class Visit>
void MasterDataEx::forEachParamAt(const MasterData& record, const MasterParamPlace& place, Visit visit) {
    const MasterDataEx* list = record.m_pExtension;
    if (list == nullptr) {
        std::list<MasterItem> values;
        record.getParam(place.name(), values);
        for (const MasterItem& value : values) visit(value.text());
        return;
    }
    const size_t count = list->m_params.size();
    for (size_t at = list->positionOf(place); at < count; ++at) {
        if (list->m_params[at].first == place.m_name) visit(list->m_params[at].second);
    }
}
