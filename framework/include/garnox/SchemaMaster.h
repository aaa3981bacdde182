// The schema master of one kind of management file ("SCHEMAMST.XML", master 101): eight named
// header values (schema, style sheets, version, date, comment) and the "項目" records that
// SchemaMasterOperator reads. Header values change the document in memory only; updateSchema
// writes the document to the master's path. BrumeException when no document is loaded.
#pragma once

#include <brume/IMaster.h>

#include <string>

class XmlDOMDocument;

class SchemaMaster : public IMaster {
public:
    SchemaMaster(MASTER_TYPE type, std::string specKeyType);
    explicit SchemaMaster(MASTER_TYPE type);
    // A copy, like an assigned master, is a second handle on the same master: it shares the
    // document, records and write lock (see IMaster).
    SchemaMaster(const SchemaMaster& other);
    // Takes over the other master's spec-key type, path and document, so that a later
    // updateSchema writes the document that belongs to that path and never another one.
    SchemaMaster& operator=(const SchemaMaster& other);
    ~SchemaMaster() override;

    void setDate(std::string value);
    void setComment(std::string value);
    void setVerData(std::string value);
    void setVerNo(std::string value);
    void setSchemaName(std::string value);
    void setXMLName(std::string value);
    void setXSLName(std::string value);
    void setPreviewXSLName(std::string value);

    virtual std::string getDate();
    virtual std::string getComment();
    virtual std::string getVerData();
    virtual std::string getVerNo();
    virtual std::string getSchemaName();
    virtual std::string getXSLName();
    virtual std::string getXMLName();
    virtual std::string getPreviewXSLName();
    // Whether the style sheet or the schema file named in the header lies beside the master
    // file; false for an empty name.
    virtual bool existXSLFile();
    // Whether the master's own file exists; false for a master loaded without keeping its path.
    virtual bool existMstFile();
    virtual bool existSchemaFile();
    virtual XmlDOMDocument& getSchemadata();
    // Writes the document to the master's path; false without a path or document, or when
    // writing fails.
    virtual bool updateSchema();

protected:
    XmlDOMDocument& getSchemas();

private:
    void setHeader(const char* name, const std::string& value);
    std::string getHeader(const char* name);
    bool existBeside(const std::string& name);

    std::string m_specKeyType;
};
