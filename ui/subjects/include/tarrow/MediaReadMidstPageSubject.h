// The reading page's model and filter. The page takes Cancel (without a question: the observer
// stops the reading), the reading request (adding nothing), its activation, the log lines of the
// reading and its end; at the end of a reading in registration mode the filter records the medium
// in the storage data file and writes the inspected tree into the work area's "HOKAN" folder.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <map>
#include <memory>
#include <string>

class IMaster;
class KeepCommonMasterOperator;
class MediaInfoItem;
class Xcs270XmlNode;

class MediaReadMidstPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaReadMidstPageSubject(unsigned int productID);
    ~MediaReadMidstPageSubject() override;

    // Adds nothing; true.
    bool getData(Properties* properties) override;

    // The keep-common master (master 15) and its read-only operator, once loaded; null before.
    IMaster* getKeepCommonMaster() const { return m_pKeepMaster.get(); }
    KeepCommonMasterOperator* getKeepCommonOperator() const { return m_pKeepOperator.get(); }
    void setKeepCommon(std::unique_ptr<IMaster> master, std::unique_ptr<KeepCommonMasterOperator> keeper);

protected:
    SubjectFilter* createFilter() override;

private:
    std::unique_ptr<IMaster> m_pKeepMaster;
    std::unique_ptr<KeepCommonMasterOperator> m_pKeepOperator;
};

class MediaReadMidstPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    // Element name → text (code page 932) of one medium's storage record.
    typedef std::map<std::string, std::string> HokanRecord;

    explicit MediaReadMidstPageSubjectFilter(Subject* subject);
    ~MediaReadMidstPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The page's observer has a property page as its window.
    bool initUpdate() override;
    // "Generalbool" true, without a question; true when the page is in the wizard sheet.
    bool onCancel(CommandParameter* parameter) override;

    // In registration mode: the storage record, then the inspected tree; true otherwise.
    virtual bool onMediaReadEnd(CommandParameter* parameter);
    // Writes the work area's medium into the storage data file beside the medium-information file.
    virtual bool saveHokanData();
    virtual void setHokanItem(Xcs270XmlNode& item, HokanRecord record);
    virtual bool createHokanRecord(HokanRecord& record, MediaInfoItem* media, bool autoRegist,
                                   const std::string& keepSeed, const std::string& hokanKanri,
                                   const std::string& deleteWarning);

    bool loadKeepCommonMaster();

private:
    MediaReadMidstPageSubject* midstSubject();
};
