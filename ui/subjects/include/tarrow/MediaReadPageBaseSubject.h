// The model every wizard page derives from: the record its page was entered with (Back returns
// there), the link to the sheet model (the medium's target file and the wizard's start record),
// the guideline choice that all pages share, the guideline lists the selection pages offer, the
// work area's map flag, document helpers and the storage-registration fields.
#pragma once

#include <tarrow/WIZ_PARAM.h>

#include <fennix/Subject.h>

#include <garnox/SPEC_INFO.h>
#include <garnox/XmlFileInfoReader.h>

#include <brume/MasterItem.h>

#include <mfc/cstring.h>

#include <functional>
#include <string>
#include <vector>

class CommandParameter;
class MediaReadSheetSubject;
class Properties;
class XmlDOMDocument;
class Xcs270XmlNode;

class MediaReadPageBaseSubject : public Subject {
public:
    explicit MediaReadPageBaseSubject(unsigned int productID);
    ~MediaReadPageBaseSubject() override;

    // The page's settings into the reading request.
    virtual bool getData(Properties* properties) = 0;
    virtual void setParentSubject(MediaReadSheetSubject* parent);
    virtual MediaReadSheetSubject* getParentSubject();
    virtual void setCheckFile(std::string path);
    // The master file of the active guideline for the master number, in the product's master
    // folder; empty when the guideline names none.
    virtual std::string getMasterPath(unsigned int kind);

    void setWizParam(WIZ_PARAM record);
    WIZ_PARAM getWizParam() const;
    // The wizard page the model belongs to (a WizardPage); 0 for a page known only by its place
    // in the sheet, which its filter asks.
    virtual unsigned int pageNumber() const;
    // The activation is meant for another page than the model's: one with a page number names
    // its page in the record; a page known by its place never says so here.
    bool isOtherPagesActivation(CommandParameter* activation) const;

    // Through the sheet model; empty (or nothing done) without one.
    Properties* getDefaultProperty();
    std::string getTargetFile();
    std::string getTargetFile(int number);
    std::string getTargetBaseFile();
    void setTargetFile(const std::string& path);
    void setTargetBaseFile(const std::string& path);
    // GarnoxException without a sheet model.
    const XMLFILE_INFO& getTargetFileInfo();
    std::string getCheckFile();

    // The guideline choice of the process.
    static void setActiveSpecIndex(int index);
    static int getActiveSpecIndex();
    static void setCreateSpecIndex(int index);
    static int getCreateSpecIndex();
    static SPEC_INFO* getCreateSpecInfoPtr();
    static SPEC_INFO* getIndexCreateInfoPtr();
    // The choices of an earlier run forgotten: done when the wizard opens.
    static void resetWizardChoices();

    // The installed guidelines of the load map that read the medium's management file; one left
    // makes it the active one.
    std::vector<SPEC_INFO> getSpecList(unsigned int kind);
    // As getSpecList, the candidates of the drawing conversion master.
    std::vector<SPEC_INFO> getSpecConvertList(unsigned int kind);
    // The installed guidelines for making ordering documents from the medium's guideline.
    std::vector<SPEC_INFO> getCreateSpecList();
    // The record at the active (creation) index, else the fallback record.
    SPEC_INFO getActiveSpecInfo();
    SPEC_INFO getCreateSpecInfo();
    // The guideline of the ordering documents' index file, worked out once and kept; with two or
    // more candidates the chooser picks one (its position among the labels, -1: cancelled).
    SPEC_INFO getIndexCreateSpecInfo(SPEC_INFO* activeSpec, SPEC_INFO* createSpec, bool& canceled);
    typedef std::function<int(const std::vector<std::string>& labels)> IndexChooser;
    static void setIndexChooser(IndexChooser chooser);

    // The work area's "DispMap"; BrumeException without the work-area manager.
    void setDispMap(bool value);
    bool getDispMap();

    // A new document for an existing file: 1 with the document (or null after a parse error,
    // shown with its line and column); 0 for a missing file or a failure.
    int OpenDocument(XmlDOMDocument*& document, CString path, bool validate);
    // As OpenDocument; a missing file gives the held document a new one with the root element.
    int OpenDocumentEx(XmlDOMDocument*& document, CString path, CString rootName, bool validate);
    // The first element `name` below the node gets the value as its text; false when it had to be
    // appended.
    bool setFirstValue(Xcs270XmlNode& node, const std::string& name, MasterItem value);
    std::string getFirstValue(Xcs270XmlNode& node, const std::string& name);

    // Storage-registration fields.
    void setKeepSeed(std::string value);
    std::string getKeepSeed() const;
    void setAutoRegistFlg(bool value);
    bool isAutoRegist() const;
    void setKeepContractNumber(std::string value);
    std::string getKeepContractNumber() const;
    void setKeepName(std::string value);
    std::string getKeepName() const;
    void setKeepStartDate(std::string value);
    std::string getKeepStartDate() const;
    void setKeepEndDate(std::string value);
    std::string getKeepEndDate() const;
    void setKeepOrderYear(std::string value);
    std::string getKeepOrderYear() const;
    void setKeepContractAmount(std::string value);
    std::string getKeepContractAmount() const;
    void setKeepAddress(std::string value);
    std::string getKeepAddress() const;
    void setKeepCoordW(std::string value);
    std::string getKeepCoordW() const;
    void setKeepCoordE(std::string value);
    std::string getKeepCoordE() const;
    void setKeepCoordN(std::string value);
    std::string getKeepCoordN() const;
    void setKeepCoordS(std::string value);
    std::string getKeepCoordS() const;
    void setKeepOrderDepName(std::string value);
    std::string getKeepOrderDepName() const;
    void setKeepNameOfContractor(std::string value);
    std::string getKeepNameOfContractor() const;
    void setKeepProjectOutline(std::string value);
    std::string getKeepProjectOutline() const;

    static int m_nActiveSpecIndex;
    static int m_nCreateSpecIndex;
    static SPEC_INFO m_specInfo;
    static SPEC_INFO m_IndexCreateInfo;

protected:
    SubjectFilter* createFilter() override;

private:
    // The filter record of the medium's management file; false when there is no target.
    bool mediumFacts(SPEC_INFO& filter, std::string& fileName);
    static void keepInstalled(std::vector<SPEC_INFO>& candidates, unsigned int kind);

    std::string m_keepSeed;
    bool m_autoRegist = true;
    WIZ_PARAM m_wizParam;
    MediaReadSheetSubject* m_pParent = nullptr;
    std::string m_keepContractNumber;
    std::string m_keepName;
    std::string m_keepStartDate;
    std::string m_keepEndDate;
    std::string m_keepOrderYear;
    std::string m_keepContractAmount;
    std::string m_keepAddress;
    std::string m_keepCoordW;
    std::string m_keepCoordE;
    std::string m_keepCoordN;
    std::string m_keepCoordS;
    std::string m_keepOrderDepName;
    std::string m_keepNameOfContractor;
    std::string m_keepProjectOutline;
};
