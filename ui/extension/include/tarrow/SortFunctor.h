// Orders of lists of object numbers by a column: the file list's (SortFunctor family, delivered
// data) and the order-drawing register editor's (DmSortFunctor family, ordering documents). Each
// comparison is strict, so equal keys keep their order under a stable sort; callers reverse the
// sorted list for a descending order. A missing object or role gives the empty key (0, "", not
// inspected, rank 0). A missing manager throws BrumeException. User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

class IRoroz;
class ObjectManager;

// What an object sorts by: one of the fields is used, the others stay at their default. Texts
// compare as CP932 bytes (a proper prefix first).
struct SortKey {
    double number = 0;
    int64_t whole = 0;
    std::string text;

    bool operator<(const SortKey& other) const;
};

// The common part: a column name and the comparison of keys; the stable sort reads each key once.
class KeyedSortFunctor {
public:
    explicit KeyedSortFunctor(std::string name = std::string()) : m_name(std::move(name)) {}
    virtual ~KeyedSortFunctor() = default;

    // True when a goes before b.
    virtual bool operator()(unsigned int a, unsigned int b);
    // The key of the object number.
    virtual SortKey key(unsigned int id) = 0;
    const std::string& getName() const { return m_name; }

protected:
    std::string m_name;
};

// Stable-sorts the object numbers by the functor, reading each one's key once (decorate, sort,
// undecorate). Nothing changes when reading a key throws.
void sortByKeys(std::vector<unsigned int>& ids, KeyedSortFunctor& functor);

// Delivered data: objects of the object manager (manager 2).
class SortFunctor : public KeyedSortFunctor {
public:
    using KeyedSortFunctor::KeyedSortFunctor;
    SortKey key(unsigned int id) override;
    // The key of an object already looked up (null: the empty key).
    SortKey objectKey(IRoroz* object) { return object != nullptr ? keyOf(object) : SortKey(); }

protected:
    // The key of an object that exists; the empty key here.
    virtual SortKey keyOf(IRoroz* object);

private:
    ObjectManager* m_objects = nullptr;  // found at the first key
};

// The element's value as a number (like atof; 0 when it is none).
class FileNumSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// The element's value as text.
class XmlDataSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// The file's last write time, earlier first.
class FileUpdateTimeSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// The file's size, smaller first.
class FileSizeSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// Inspected objects first.
class InspectionSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// Inspection marks: none (0), a label or red-pen markup (1), both (3).
class InspectionInfoSortFunctor : public SortFunctor {
public:
    using SortFunctor::SortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// Ordering documents: objects of the Dm object manager (manager 16).
// The same for object numbers whose objects were looked up already (`objects` runs beside `ids`,
// null for a number without object); both are reordered. For several sorts of one list.
void sortByObjectKeys(std::vector<unsigned int>& ids, std::vector<IRoroz*>& objects, SortFunctor& functor);

class DmSortFunctor : public KeyedSortFunctor {
public:
    using KeyedSortFunctor::KeyedSortFunctor;
    SortKey key(unsigned int id) override;

protected:
    virtual SortKey keyOf(IRoroz* object) = 0;
};

class FileNumDmSortFunctor : public DmSortFunctor {
public:
    using DmSortFunctor::DmSortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

class XmlDataDmSortFunctor : public DmSortFunctor {
public:
    using DmSortFunctor::DmSortFunctor;
protected:
    SortKey keyOf(IRoroz* object) override;
};

// Objects in the Dm work area's save list (manager 17) first. The list is read once, at the
// first key, so that a sort does not search it once per object.
class SaveDmSortFunctor : public DmSortFunctor {
public:
    using DmSortFunctor::DmSortFunctor;
    SortKey key(unsigned int id) override;
protected:
    SortKey keyOf(IRoroz* object) override;
private:
    std::unordered_set<unsigned int> m_saved;
    bool m_read = false;
};
