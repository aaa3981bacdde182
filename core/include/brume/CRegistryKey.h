// A registry key. Copies share one reference-counted handle, closed with the last copy. Opens,
// creates and deletes keys, reads and writes values, and walks a key's values or sub-keys with
// iterators. Every failing call throws CRegistryKey::Exception with the place of failure and
// the Win32 error code; a value of the wrong type throws CRegistryKey::Value::Exception (87).
#pragma once

#include <brume/CRegKeyIterator.h>
#include <brume/CWin32Exception.h>
#include <win32/registry.h>

#include <string>
#include <vector>

class CCountedRegKey;

class CRegistryKey {
public:
    class Exception : public CWin32Exception {
    public:
        Exception(const char* where, DWORD error);
    };

    // A value read from the registry or to be written to it.
    class Value {
    public:
        class Exception : public CRegistryKey::Exception {
        public:
            Exception();
        };

        Value(const char* name, const unsigned char* data, DWORD size, DWORD type = REG_BINARY);
        // REG_SZ or REG_EXPAND_SZ only: the data is the text with its terminating zero.
        Value(const char* name, const char* text, DWORD type = REG_SZ);
        // REG_DWORD or REG_DWORD_BIG_ENDIAN only: four bytes.
        Value(const char* name, DWORD value, DWORD type = REG_DWORD);

        const std::string& Name() const;
        DWORD Type() const;
        DWORD Size() const;
        // Strings as they stand (a multi-string's first one), numbers as "A number", anything
        // else as two lower-case hexadecimal digits per byte.
        std::string AsString() const;

        operator const unsigned char*() const;  // REG_BINARY, REG_NONE
        operator const char*() const;           // REG_SZ, REG_EXPAND_SZ
        operator DWORD() const;                 // REG_DWORD, REG_DWORD_BIG_ENDIAN

    private:
        friend class CRegistryKey;

        std::string m_name;
        DWORD m_type;
        std::vector<unsigned char> m_data;
    };

    class ValueIteratorImpl : public CRegKeyIterator {
    public:
        std::string GetName() const;
        std::string AsString() const;
        operator CRegistryKey::Value() const;

    protected:
        ValueIteratorImpl();
        explicit ValueIteratorImpl(CCountedRegKey* key);
        bool GetItem();

    private:
        void SizeBuffers(const char* where);

        std::vector<char> m_name;
        std::vector<unsigned char> m_data;
        DWORD m_type;
        DWORD m_dataSize;
    };

    class SubkeyIteratorImpl : public CRegKeyIterator {
    public:
        std::string GetName() const;

    protected:
        SubkeyIteratorImpl();
        explicit SubkeyIteratorImpl(CCountedRegKey* key);
        bool GetItem();

    private:
        void SizeBuffers(const char* where);

        std::vector<char> m_name;
        std::vector<char> m_class;
    };

    typedef TRegKeyIterator<ValueIteratorImpl> ValueIterator;
    typedef TRegKeyIterator<SubkeyIteratorImpl> SubkeyIterator;

    // Wraps an open handle (a predefined root or a handle from elsewhere).
    explicit CRegistryKey(HKEY key);
    // Opens a sub-key of `key`, on another machine's registry when `machineName` is given.
    CRegistryKey(HKEY key, const char* subKey, DWORD access = KEY_ALL_ACCESS, const char* machineName = nullptr);
    // A predefined key of another machine.
    CRegistryKey(const char* machineName, HKEY key);
    CRegistryKey(const CRegistryKey& other);
    ~CRegistryKey();
    CRegistryKey& operator=(const CRegistryKey& other);
    CRegistryKey& operator=(HKEY key);
    operator HKEY() const;

    CRegistryKey ConnectRegistry(const char* machineName) const;
    CRegistryKey OpenKey(const char* subKey, DWORD access = KEY_ALL_ACCESS) const;
    // Creates a sub-key that must not exist yet (183 when it does).
    CRegistryKey CreateKey(const char* subKey, const char* keyClass = "", DWORD options = REG_OPTION_NON_VOLATILE,
                           DWORD access = KEY_ALL_ACCESS, LPSECURITY_ATTRIBUTES security = nullptr) const;
    CRegistryKey CreateOrOpenKey(const char* subKey, DWORD* disposition = nullptr, const char* keyClass = "",
                                 DWORD options = REG_OPTION_NON_VOLATILE, DWORD access = KEY_ALL_ACCESS,
                                 LPSECURITY_ATTRIBUTES security = nullptr) const;
    bool HasSubkey(const char* subKey, DWORD access = KEY_READ) const;
    // Refuses (5) a sub-key that has sub-keys of its own.
    void DeleteKey(const char* subKey) const;
    void DeleteKeyAndSubkeys(const char* subKey) const;
    void DeleteValue(const char* name) const;
    void FlushKey() const;

    // A string value in a block from malloc that the caller frees; false for another type.
    bool QueryValue(const char* name, const char** text) const;
    // A REG_BINARY or REG_NONE value in a block from malloc, and its size when asked for;
    // false for another type.
    bool QueryValue(const char* name, unsigned char** data, DWORD* size = nullptr) const;
    // A four-byte number; false for another type.
    bool QueryValue(const char* name, DWORD& value) const;
    Value QueryValue(const char* name) const;

    // REG_SZ or REG_EXPAND_SZ; another type throws 1004 and writes nothing.
    void SetValue(const char* name, const char* text, DWORD type = REG_SZ) const;
    void SetValue(const char* name, const unsigned char* data, DWORD size) const;
    // REG_DWORD or REG_DWORD_BIG_ENDIAN; another type throws 1004 and writes nothing.
    void SetValue(const char* name, DWORD value, DWORD type = REG_DWORD) const;
    void SetValue(const Value& value) const;

    ValueIterator BeginValueIteration() const;
    ValueIterator EndValueIteration() const;
    SubkeyIterator BeginSubkeyIteration() const;
    SubkeyIterator EndSubkeyIteration() const;

private:
    // Takes over a counted handle that holds one reference for this key.
    explicit CRegistryKey(CCountedRegKey* counted);
    static CCountedRegKey* NewCountedKey(HKEY key, bool closeOnFailure);
    // The value's raw data and type; throws with `where` when it cannot be read.
    void ReadValue(const char* name, DWORD& type, std::vector<unsigned char>& data) const;

    CCountedRegKey* m_pKey;
};
