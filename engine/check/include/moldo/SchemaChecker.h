// Whether a management file's DTD fits the guideline's schema master: every element that the DTD
// declares, and every element that a declaration names as its content, must be an item of the
// schema master. Only DTDs in UTF-16 little-endian with a byte-order mark, up to 16 MiB, are read;
// any other file answers false. Attribute lists and entities are not examined.
#pragma once

#include <string>

class IMaster;

class SchemaChecker {
public:
    SchemaChecker(const std::string& dtdPath, IMaster* schemaMaster);
    SchemaChecker(const SchemaChecker& other);
    SchemaChecker& operator=(const SchemaChecker& other);
    virtual ~SchemaChecker();

    // Never throws.
    virtual bool check() const;

protected:
    virtual bool getUTF16Read() const;
    // Not called by check; true.
    virtual bool getShiftJISRead() const;

private:
    std::string m_dtdPath;
    IMaster* m_schemaMaster;
};
