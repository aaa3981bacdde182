// The reading wizard's sheet model: the wizard's start record (its "ImagePath", and "MediaNum"
// while media are read) and the management file to read, which may hold "%n" for the number of
// the medium, with the reader of its header. The client edition keeps the path as given and a
// boot flag (the program was started with "-C"), which offers Back on the first page.
#pragma once

#include <tarrow/Edition.h>

#include <fennix/Subject.h>

#include <garnox/XmlFileInfoReader.h>

#include <memory>
#include <string>

class Properties;

class MediaReadSheetSubject : public Subject {
public:
    explicit MediaReadSheetSubject(unsigned int productID);
    ~MediaReadSheetSubject() override;
    // The client edition's copies (its edition's file; the general edition copies no subject and
    // defines neither) carry the start record, the path (with a reader of their own) and the
    // boot flag; a copy is a subject of its own, with no observer and no filter of the original's.
    MediaReadSheetSubject(const MediaReadSheetSubject& other);
    MediaReadSheetSubject& operator=(const MediaReadSheetSubject& other);

    // The client edition's boot flag; the general edition never sets it.
    void setBoot(bool boot) { m_bBoot = boot; }
    bool getBoot() const { return m_bBoot; }

    virtual void setDmCoreInstance();

    // Stores the path and makes a new header reader for its expanded form (the client edition:
    // for the path as given).
    void setTargetFile(const std::string& path);
    // "%n" replaced by the current medium's number (1 when "MediaNum" reads as 0 or is absent);
    // the client edition answers the path as stored.
    std::string getTargetFile();
    std::string getTargetFile(int number);
    // As stored, "%n" included.
    std::string getTargetBaseFile() const;
    // Replaces the stored path without a new reader.
    void setTargetBaseFile(const std::string& path);
    // The header of the target, read on first use; GarnoxException without a reader.
    const XMLFILE_INFO& getTargetFileInfo();

    void setDefaultProperty(Properties* properties);
    Properties* getDefaultProperty() const;

protected:
    SubjectFilter* createFilter() override;

private:
    int mediaNumber() const;

    Properties* m_pDefaultProperty = nullptr;
    std::string m_targetFile;
    std::unique_ptr<XmlFileInfoReader> m_pReader;
    XMLFILE_INFO m_info;
    bool m_infoRead = false;
    bool m_bBoot = true;
};
