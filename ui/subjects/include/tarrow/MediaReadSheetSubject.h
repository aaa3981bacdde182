// The reading wizard's sheet model: the wizard's start record (its "ImagePath", and "MediaNum"
// while media are read) and the management file to read, which may hold "%n" for the number of
// the medium, with the reader of its header.
#pragma once

#include <fennix/Subject.h>

#include <garnox/XmlFileInfoReader.h>

#include <memory>
#include <string>

class Properties;

class MediaReadSheetSubject : public Subject {
public:
    explicit MediaReadSheetSubject(unsigned int productID);
    ~MediaReadSheetSubject() override;

    virtual void setDmCoreInstance();

    // Stores the path and makes a new header reader for its expanded form.
    void setTargetFile(const std::string& path);
    // "%n" replaced by the current medium's number (1 when "MediaNum" reads as 0 or is absent).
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
};
