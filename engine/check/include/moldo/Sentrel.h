// Check id 11, a last checker: every delivered file must have an extension that the rule's
// extension master (115) allows for its kind (an entry "*" allows any; a kind the master does not
// list allows any). Others are reported with "1" of category "整合チェック", evaluation Evaluation::Warning,
// formatted with the file's folder relative to its medium and its extension. Rule packs derive
// from it; the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataLastChecker.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class StructMasterOperator;

class Sentrel : public IDataLastChecker {
public:
    Sentrel(IRule* rule, CheckErrReporter* reporter);
    ~Sentrel() override;

    // Nothing; objects are examined by action. True.
    bool check(IRoroz* object) const override;
    bool action() const override;

protected:
    // True when the extension is allowed, or when nothing can be checked.
    virtual bool checkFileExt(IRoroz* object) const;
    virtual void ProcVisitor(IRoroz* object) const;
    // The message for a file whose extension is not allowed; empty when master 7 cannot be read.
    virtual std::string getErrorMsg(IRoroz* object) const;

    // checkFileExt's test, the extension compared exactly or without regard to case.
    bool isAllowedExtension(IRoroz* object, bool ignoreCase) const;
    // The extensions that the extension master lists for the kind, in master order; null when
    // the kind is not checked (no master, one that cannot be read, a kind it does not list).
    // Read once per action.
    const std::vector<std::string>* allowedExtensions(unsigned int kind) const;
    // The "typename" of the object's kind in the structure master; empty when there is none.
    std::string kindName(IRoroz* object) const;

private:
    // What one action reads once: the extension master's lists by kind and the structure master.
    struct Masters {
        bool extensionsRead = false;
        bool extensionsReadable = false;
        std::map<unsigned int, std::vector<std::string>> allowed;  // kinds the master lists
        bool structureRead = false;
        std::unique_ptr<StructMasterOperator> structure;
    };
    mutable std::unique_ptr<Masters> m_masters;
    Masters& masters() const;
};
