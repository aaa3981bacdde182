// The model of the wizard's medium page: what the user chose (a root of the medium list, or a
// file or folder named), the space reading will need against the space free where it goes, and
// the page's part of the reading request. Its filter answers Next (finds the medium's management
// file, or accepts a folder as data outside every guideline, makes it the wizard's check file and
// estimates the space), the page's activation (the design mode it was entered with) and the
// typed file name (Command::DesignFileEdited).
// The client edition's page names a drive or a management file only, switches the data check
// ("検査を行う", on at the start) and writes the guideline's PDF, check-list and CAD settings with
// its keys; a drive without an index file marks the subject for good (no later space question).
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <cstdint>
#include <string>

// True when both have the same length and are equal ignoring case (CP932 aware).
bool equalsIgnoreCase(const std::string& a, const std::string& b);

// The fourteen storage-registration values of the subject ("KeepContractNumber" … "KeepProjectOutline"); an
// empty one leaves a value that another page of the sheet put there.
void putStorageValues(MediaReadPageBaseSubject& subject, Properties& properties);

class CommonMasterManager;

class MediaReadDesignPageSubject : public MediaReadPageBaseSubject {
public:
    enum CHECK_TARGET { CHECK_DRIVE = 0, CHECK_FILE = 1 };
    // How the page was entered: 1 the check of a medium, 3 the viewing of one (2 and 3 triple the
    // space estimate); 0 without a mode.
    enum MODE_DESIGNTYPE { MODE_NONE = 0, MODE_CHECK = 1, MODE_COPY = 2, MODE_VIEW = 3 };

    explicit MediaReadDesignPageSubject(unsigned int productID);
    ~MediaReadDesignPageSubject() override;

    // The page's keys into the reading request; false when the guideline's schema master or the
    // copy of the management file cannot be had. FennixException when the management file cannot
    // be read.
    bool getData(Properties* properties) override;

    int getCheckTarget() const { return m_checkTarget; }
    void setCheckTarget(int value) { m_checkTarget = value; }
    std::string getFileName() const { return m_fileName; }
    void setFileName(std::string value) { m_fileName = std::move(value); }
    std::string getCheckDir() const { return m_checkDir; }
    void setCheckDir(std::string value) { m_checkDir = std::move(value); }
    int getModeDesignType() const { return m_modeDesignType; }
    void setModeDesignType(int value) { m_modeDesignType = value; }
    bool isDataCheck() const { return m_dataCheck; }
    void setDataCheckFlg(bool value) { m_dataCheck = value; }
    bool isCopyHDD() const { return m_copyHDD; }
    void setCopyHDDFlg(bool value) { m_copyHDD = value; }
    bool isImageNoConvert() const { return m_imageNoConvert; }
    void setImageNoConvert(bool value) { m_imageNoConvert = value; }
    int64_t getMediaTotalSize() const { return m_mediaTotalSize; }
    void setMediaTotalSize(int64_t value) { m_mediaTotalSize = value; }
    int64_t getDiskSize() const { return m_diskSize; }
    void setDiskSize(int64_t value) { m_diskSize = value; }
    std::string getDriveName() const { return m_driveName; }
    void setDriveName(std::string value) { m_driveName = std::move(value); }
    bool getMReadErr() const { return m_readError; }
    void setMReadErr(bool value) { m_readError = value; }
    // The client edition's masters of the reading (its edition's file; the general edition
    // defines none of these).
    // The guideline's check-list master (111) and its class's CAD settings master (114), in the
    // master folder; empty when the guideline or its class names none.
    std::string getCheckListMasterPath();
    std::string getCADDefMasterPath();
    // The "CheckID:%u" and the CAD keys of the active guideline; false when its master is missing
    // or does not read.
    bool SetCheckListMstTargetMaster(CommonMasterManager* masters, Properties* properties);
    bool SetCADDefMstTargetMaster(CommonMasterManager* masters, Properties* properties);

protected:
    SubjectFilter* createFilter() override;
    // The folder of the present step's temporary files (private to this user, removed when the
    // step ends). FennixException "テンポラリフォルダの取得に失敗しました。" without one.
    std::string getTempPath();
    // A new empty file "DEN….tmp" in that folder; `name` is not used.
    std::string getTempFileName(const std::string& name);

    // The guideline's schema master loaded, the management file and the guideline's DTD copied
    // into this step's private folder (removed afterwards) and the contract name read from it;
    // false without a schema master or when a copy fails. FennixException when the copy does not
    // load or the name cannot be read. `number` (may be null) takes the work's number where the
    // running product asks for one.
    bool readManagementFile(const std::string& target, const SPEC_INFO& spec, std::string& workName,
                            std::string* number);

private:
    bool managementFileData(Properties* properties, const std::string& target, const std::string& imagePath);
    void outsideGuidelineData(Properties* properties, const std::string& imagePath);

    int m_checkTarget = CHECK_DRIVE;
    std::string m_fileName;
    std::string m_checkDir;
    int m_modeDesignType = MODE_NONE;
    bool m_dataCheck = false;
    bool m_copyHDD = false;
    bool m_imageNoConvert = true;
    int64_t m_mediaTotalSize = 0;
    int64_t m_diskSize = 0;
    std::string m_driveName;
    bool m_readError = false;
    std::string m_stepFolder;
};

class MediaReadDesignPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadDesignPageSubjectFilter(Subject* subject);
    ~MediaReadDesignPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool initUpdate() override;
    bool onNext(CommandParameter* parameter) override;
    bool onSetActive(CommandParameter* parameter) override;

    virtual void _initUpdate_setTargetFile(MediaReadDesignPageSubject* subject, const std::string& path);
    // Command Command::PageInitialize: the design mode becomes 1 unless the automatic first pass is over and the
    // application type is not 2.
    virtual bool initialize();
    // Command Command::DesignFileEdited: the file name from "GeneralStr".
    virtual bool onEditDesFile(CommandParameter* parameter);
    // The space estimate, each edition its own (its edition's file; the other edition defines
    // none). The client edition's: 30 MiB whatever the medium (nothing is converted), against the
    // free space of the filesystem that holds the medium-information root.
    bool getDiskInfo();
    // The general edition's: media count × factor × 640 MiB + 30 MiB against the free space where
    // the media information lives.
    bool getDiskInfo(bool managed);
    // The first file matching the pattern (wildcards, any case): its folder joined with its name
    // as the file system spells it. The general edition reads "%n" as 1; in the client's it is a
    // part of the name like any other.
    virtual bool isExistFile(const std::string& pattern, std::string& found, bool showMessage);

private:
    MediaReadDesignPageSubject* design();
    // The "INDEX管理ファイル" names searched in the folder; false (logged) when the master lacks them.
    bool findIndexFile(const std::string& folder, std::string& found, bool& masterReady);
};
