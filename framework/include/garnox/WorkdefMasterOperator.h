// Reads the work-definition master (master 4): kinds of work named by three class levels
// ("class_a/class_b/class_c", compared without regard to letter case) and the specs of each.
// The first editable operator of the process that finds its records filters the loaded master
// once by the product's spec settings (GETSPEC.XML of the shipped master, or else the "SPEC"
// registry key); no kind of work left raises GarnoxException
// "要領(案)設定情報に不備があります。レジストリを確認して下さい。".
#pragma once

#include <brume/IMasterOperator.h>

#include <string>
#include <vector>

class IMaster;

class WorkdefMasterOperator : public IMasterOperator {
public:
    // One spec of a kind of work: its number ("id", 0 when absent) and its name (the
    // spec-definition file, relative to the master's SPEC folder).
    struct SpecMaster {
        unsigned int m_specId;
        std::string m_specName;
    };

    static const char* const WDM_CLASSA;
    static const char* const WDM_CLASSB;
    static const char* const WDM_CLASSC;
    static const char* const WDM_SPEC;
    static const char* const WDM_ATTR_ID;

    // BrumeException when the master is null, not loaded, not master 4 or, editable, locked by
    // another operator.
    WorkdefMasterOperator(IMaster* master, bool editable);
    ~WorkdefMasterOperator() override;

    // Appends the specs of the first record whose three classes are the path's; false unless
    // the path has three components and a record matches.
    bool getSpecMaster(const char* path, std::vector<SpecMaster>& out);
    // Appends the distinct (exact bytes) class names of the level below a partial path of up
    // to two components; false for three or more components or a null path.
    bool getClassPath(const char* path, std::vector<std::string>& out);
    bool isExistPath(const char* path);

protected:
    // Splits at '/', leaving out empty components; -1 (list untouched) for a null path.
    int dividePath(const char* path, std::vector<std::string>& out);
    // class_a, class_b and class_c of the record, always three entries.
    bool getClassItemList(const MasterData& record, std::vector<std::string>& out);
    // The product's registry key below HKEY_LOCAL_MACHINE (product 4001, or any product run
    // with "-C"); empty when there is none.
    std::string getRegistPath();
    bool findTarget() override;

    // Set once the filtering has been started in this process; never reset.
    static int m_bSpecEdit;

private:
    // Removes the kinds of work that the guideline settings switch off or do not list; false when
    // there are no spec settings to apply.
    bool filterBySpecSettings();
};
