// MFC collections with MFC's meanings: arrays indexed from 0, doubly linked lists walked with
// POSITION, and a string map. A POSITION stays valid until its own element is removed, so the
// usual "take the next position, then remove the current element" loop is safe.
// Map iteration runs in insertion order (MFC's is a hash order; callers must not rely on any);
// setting the value of an existing key keeps its place.
// Bad indices and null positions throw std::out_of_range (MFC throws an invalid-argument
// exception); the block and hash-table sizes that MFC takes are accepted and have no effect.
#pragma once

#include <mfc/cstring.h>
#include <mfc/object.h>
#include <win32/types.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct RzPosition;
typedef RzPosition* POSITION;

namespace rz::mfc {

// The array behind CStringArray, CPtrArray, CObArray, CDWordArray and CUIntArray.
template <class T>
class Array {
public:
    Array() = default;
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(v_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return v_.empty(); }

    // New elements are zero (empty strings); `growBy` has no effect.
    void SetSize(INT_PTR newSize, INT_PTR /*growBy*/ = -1) {
        if (newSize < 0) throw std::out_of_range("SetSize");
        v_.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { v_.shrink_to_fit(); }
    void RemoveAll() { v_.clear(); }

    const T& GetAt(INT_PTR i) const { return v_[check(i)]; }
    T& GetAt(INT_PTR i) { return v_[check(i)]; }
    T& ElementAt(INT_PTR i) { return v_[check(i)]; }
    const T& ElementAt(INT_PTR i) const { return v_[check(i)]; }
    const T& operator[](INT_PTR i) const { return v_[check(i)]; }
    T& operator[](INT_PTR i) { return v_[check(i)]; }
    void SetAt(INT_PTR i, const T& value) { v_[check(i)] = value; }
    // Grows the array when `i` is past its end.
    void SetAtGrow(INT_PTR i, const T& value) {
        if (i < 0) throw std::out_of_range("SetAtGrow");
        if (i >= GetSize()) SetSize(i + 1);
        v_[static_cast<size_t>(i)] = value;
    }
    // Null when empty.
    T* GetData() { return v_.empty() ? nullptr : v_.data(); }
    const T* GetData() const { return v_.empty() ? nullptr : v_.data(); }

    INT_PTR Add(const T& value) {
        v_.push_back(value);
        return GetSize() - 1;
    }
    // Answers the old size.
    INT_PTR Append(const Array& other) {
        INT_PTR old = GetSize();
        std::vector<T> copy(other.v_);
        v_.insert(v_.end(), copy.begin(), copy.end());
        return old;
    }
    void Copy(const Array& other) {
        if (&other != this) v_ = other.v_;
    }

    // Inserting past the end grows the array first (the gap holds zero elements).
    void InsertAt(INT_PTR i, const T& value, INT_PTR count = 1) {
        if (i < 0 || count < 0) throw std::out_of_range("InsertAt");
        if (i >= GetSize()) SetSize(i);
        v_.insert(v_.begin() + i, static_cast<size_t>(count), value);
    }
    void InsertAt(INT_PTR start, const Array* other) {
        if (start < 0 || !other) throw std::out_of_range("InsertAt");
        if (start >= GetSize()) SetSize(start);
        std::vector<T> copy(other->v_);
        v_.insert(v_.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1) {
        if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("RemoveAt");
        v_.erase(v_.begin() + i, v_.begin() + i + count);
    }

private:
    size_t check(INT_PTR i) const {
        if (i < 0 || i >= GetSize()) throw std::out_of_range("array index");
        return static_cast<size_t>(i);
    }

    std::vector<T> v_;
};

// The list behind CStringList and CPtrList; a POSITION is the address of a node.
template <class T>
class List {
    struct Node {
        Node* prev;
        Node* next;
        T value;
    };

public:
    explicit List(INT_PTR /*blockSize*/ = 10) {}
    ~List() { RemoveAll(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    T& GetHead() { return nonEmpty()->value; }
    const T& GetHead() const { return nonEmpty()->value; }
    T& GetTail() {
        nonEmpty();
        return tail_->value;
    }
    const T& GetTail() const {
        nonEmpty();
        return tail_->value;
    }
    T RemoveHead() {
        T value = nonEmpty()->value;
        unlink(head_);
        return value;
    }
    T RemoveTail() {
        nonEmpty();
        T value = tail_->value;
        unlink(tail_);
        return value;
    }

    POSITION AddHead(const T& value) { return pos(link(nullptr, head_, value)); }
    POSITION AddTail(const T& value) { return pos(link(tail_, nullptr, value)); }
    // The other list's elements, in their order, before the head or after the tail.
    void AddHead(const List* other) {
        std::vector<T> values = other->values();
        for (auto it = values.rbegin(); it != values.rend(); ++it) AddHead(*it);
    }
    void AddTail(const List* other) {
        for (const T& value : other->values()) AddTail(value);
    }
    void RemoveAll() {
        while (head_) unlink(head_);
    }

    POSITION GetHeadPosition() const { return pos(head_); }
    POSITION GetTailPosition() const { return pos(tail_); }
    // The element at `position`; `position` moves to the next (previous) one, null at the end.
    T& GetNext(POSITION& position) { return step(position, true)->value; }
    const T& GetNext(POSITION& position) const { return step(position, true)->value; }
    T& GetPrev(POSITION& position) { return step(position, false)->value; }
    const T& GetPrev(POSITION& position) const { return step(position, false)->value; }
    T& GetAt(POSITION position) { return node(position)->value; }
    const T& GetAt(POSITION position) const { return node(position)->value; }
    void SetAt(POSITION position, const T& value) { node(position)->value = value; }
    void RemoveAt(POSITION position) { unlink(node(position)); }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, const T& value) {
        if (!position) return AddHead(value);
        Node* at = node(position);
        return pos(link(at->prev, at, value));
    }
    POSITION InsertAfter(POSITION position, const T& value) {
        if (!position) return AddTail(value);
        Node* at = node(position);
        return pos(link(at, at->next, value));
    }

    // The first element equal to `value` after `startAfter` (from the head when null).
    POSITION Find(const T& value, POSITION startAfter = nullptr) const {
        for (Node* n = startAfter ? node(startAfter)->next : head_; n; n = n->next)
            if (n->value == value) return pos(n);
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= count_) return nullptr;
        Node* n = head_;
        while (index-- > 0) n = n->next;
        return pos(n);
    }

private:
    static POSITION pos(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* node(POSITION p) {
        if (!p) throw std::out_of_range("null POSITION");
        return reinterpret_cast<Node*>(p);
    }
    Node* nonEmpty() const {
        if (!head_) throw std::out_of_range("empty list");
        return head_;
    }
    static Node* step(POSITION& p, bool forward) {
        Node* n = node(p);
        p = pos(forward ? n->next : n->prev);
        return n;
    }
    Node* link(Node* prev, Node* next, const T& value) {
        Node* n = new Node{prev, next, value};
        (prev ? prev->next : head_) = n;
        (next ? next->prev : tail_) = n;
        ++count_;
        return n;
    }
    void unlink(Node* n) {
        (n->prev ? n->prev->next : head_) = n->next;
        (n->next ? n->next->prev : tail_) = n->prev;
        --count_;
        delete n;
    }
    std::vector<T> values() const {
        std::vector<T> out;
        for (Node* n = head_; n; n = n->next) out.push_back(n->value);
        return out;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    INT_PTR count_ = 0;
};

// A map from byte-string keys (compared exactly) to values, iterated in insertion order.
template <class V>
class StringKeyMap {
    struct Node {
        Node* prev;
        Node* next;
        CString key;
        V value;
    };

public:
    explicit StringKeyMap(INT_PTR /*blockSize*/ = 10) {}
    ~StringKeyMap() { RemoveAll(); }
    StringKeyMap(const StringKeyMap&) = delete;
    StringKeyMap& operator=(const StringKeyMap&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(index_.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    bool IsEmpty() const { return index_.empty(); }
    void InitHashTable(UINT /*size*/, BOOL /*allocNow*/ = TRUE) {}

    BOOL Lookup(LPCTSTR key, V& value) const {
        auto it = index_.find(text(key));
        if (it == index_.end()) return FALSE;
        value = it->second->value;
        return TRUE;
    }
    // Adds the key with a zero value when absent.
    V& operator[](LPCTSTR key) {
        std::string k = text(key);
        auto it = index_.find(k);
        if (it != index_.end()) return it->second->value;
        Node* n = new Node{tail_, nullptr, CString(k), V()};
        (tail_ ? tail_->next : head_) = n;
        tail_ = n;
        index_.emplace(std::move(k), n);
        return n->value;
    }
    void SetAt(LPCTSTR key, const V& value) { (*this)[key] = value; }
    BOOL RemoveKey(LPCTSTR key) {
        auto it = index_.find(text(key));
        if (it == index_.end()) return FALSE;
        Node* n = it->second;
        index_.erase(it);
        (n->prev ? n->prev->next : head_) = n->next;
        (n->next ? n->next->prev : tail_) = n->prev;
        delete n;
        return TRUE;
    }
    void RemoveAll() {
        while (head_) {
            Node* n = head_;
            head_ = n->next;
            delete n;
        }
        tail_ = nullptr;
        index_.clear();
    }

    // Null when empty.
    POSITION GetStartPosition() const { return reinterpret_cast<POSITION>(head_); }
    // The entry at `position`; `position` moves to the next entry, null after the last.
    void GetNextAssoc(POSITION& position, CString& key, V& value) const {
        if (!position) throw std::out_of_range("null POSITION");
        Node* n = reinterpret_cast<Node*>(position);
        key = n->key;
        value = n->value;
        position = reinterpret_cast<POSITION>(n->next);
    }

private:
    static std::string text(LPCTSTR key) { return key ? std::string(key) : std::string(); }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    std::unordered_map<std::string, Node*> index_;
};

}  // namespace rz::mfc

class CStringArray : public rz::mfc::Array<CString> {};
class CPtrArray : public rz::mfc::Array<void*> {};
class CObArray : public rz::mfc::Array<CObject*> {};
class CDWordArray : public rz::mfc::Array<DWORD> {};
class CUIntArray : public rz::mfc::Array<UINT> {};

class CStringList : public rz::mfc::List<CString> {
public:
    explicit CStringList(INT_PTR blockSize = 10) : List(blockSize) {}
};
class CPtrList : public rz::mfc::List<void*> {
public:
    explicit CPtrList(INT_PTR blockSize = 10) : List(blockSize) {}
};

class CMapStringToString : public rz::mfc::StringKeyMap<CString> {
public:
    explicit CMapStringToString(INT_PTR blockSize = 10) : StringKeyMap(blockSize) {}
};

// Type-safe views of a pointer array or list: elements go in and come out as TYPE. Elements
// are returned by value; write them back with SetAt.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(BASE_CLASS::GetAt(i)); }
    TYPE operator[](INT_PTR i) const { return GetAt(i); }
    void SetAt(INT_PTR i, TYPE value) { BASE_CLASS::SetAt(i, value); }
    void SetAtGrow(INT_PTR i, TYPE value) { BASE_CLASS::SetAtGrow(i, value); }
    INT_PTR Add(TYPE value) { return BASE_CLASS::Add(value); }
    void InsertAt(INT_PTR i, TYPE value, INT_PTR count = 1) { BASE_CLASS::InsertAt(i, value, count); }
    INT_PTR Append(const CTypedPtrArray& other) { return BASE_CLASS::Append(other); }
    void Copy(const CTypedPtrArray& other) { BASE_CLASS::Copy(other); }
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
public:
    explicit CTypedPtrList(INT_PTR blockSize = 10) : BASE_CLASS(blockSize) {}

    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    POSITION AddHead(TYPE value) { return BASE_CLASS::AddHead(value); }
    POSITION AddTail(TYPE value) { return BASE_CLASS::AddTail(value); }
    void AddHead(const CTypedPtrList* other) { BASE_CLASS::AddHead(other); }
    void AddTail(const CTypedPtrList* other) { BASE_CLASS::AddTail(other); }
    TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(BASE_CLASS::GetNext(position)); }
    TYPE GetPrev(POSITION& position) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
    void SetAt(POSITION position, TYPE value) { BASE_CLASS::SetAt(position, value); }
    POSITION InsertBefore(POSITION position, TYPE value) { return BASE_CLASS::InsertBefore(position, value); }
    POSITION InsertAfter(POSITION position, TYPE value) { return BASE_CLASS::InsertAfter(position, value); }
};
