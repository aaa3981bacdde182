// The register's CAD checker: which checker the application carries (above 2.99 or not, read
// from its own settings at start-up) and its check items, opened under the key the wizard's
// active guideline prescribes in common master 113 (loaded on demand, the guideline's own file).
#pragma once

#include <string>

class DmWorkAreaManager;

class RegisterCadChecker {
public:
    explicit RegisterCadChecker(unsigned int productID) : m_productID(productID) {}

    // The checker's own folder only: a folder named by the work area is logged and ignored.
    void noteCheckerVersion(DmWorkAreaManager& work);
    const bool& isAbove299() const { return m_above299; }
    // The full path of a common master of the wizard's active guideline; empty without the
    // wizard's drawing-folder page or when the guideline names no file for that master.
    std::string commonMasterPath(unsigned int masterID) const;
    // The checker's check items under the active guideline's key; nothing when the master or the
    // guideline cannot be read.
    void openCheckItems() const;

private:
    unsigned int m_productID;
    bool m_above299 = false;
};
