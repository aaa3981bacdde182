// Base of the registry iterators: a reference to the key's shared handle (none at the end) and
// the index of the next item to fetch. An iterator that runs out drops its reference and so
// becomes equal to the end iterator.
#pragma once

#include <win32/registry.h>

class CCountedRegKey;

class CRegKeyIterator {
public:
    virtual ~CRegKeyIterator();

protected:
    explicit CRegKeyIterator(CCountedRegKey* key);
    CRegKeyIterator(const CRegKeyIterator& other);
    CRegKeyIterator& operator=(const CRegKeyIterator& other);
    bool operator==(const CRegKeyIterator& other) const;

    HKEY GetKey() const;
    // Drops the handle reference and the index: the iterator is at the end.
    void SetAtEnd();

    CCountedRegKey* m_pKey;
    DWORD m_index;
};

// The iterator type the key's iteration operations give: Impl fetches the items.
template <class Impl>
class TRegKeyIterator : public Impl {
public:
    TRegKeyIterator() : Impl() {}
    explicit TRegKeyIterator(CCountedRegKey* key) : Impl(key) { Advance(); }

    TRegKeyIterator& operator++() {
        Advance();
        return *this;
    }
    TRegKeyIterator operator++(int) {
        TRegKeyIterator before(*this);
        Advance();
        return before;
    }
    bool operator==(const TRegKeyIterator& other) const { return Impl::operator==(other); }
    bool operator!=(const TRegKeyIterator& other) const { return !Impl::operator==(other); }
    const Impl* operator->() const { return this; }
    const Impl& operator*() const { return *this; }

private:
    void Advance() {
        if (!this->m_pKey) return;
        if (this->GetItem())
            ++this->m_index;
        else
            this->SetAtEnd();
    }
};
