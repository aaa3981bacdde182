// Manager 5: owns every parsed management file (ControlXmlFile) of the work area, keyed by the
// object id of the management file and the medium number, in the order added. serialize writes
// each marked document beside its management file in the work folder as "<file>.DCXML";
// deserialize finds those caches below the work folder, parses them and links the marked
// records back to their objects. Messages: "オブジェクトのシリアライズに失敗しました。",
// "%sのシリアライズに失敗しました。", "%sのデシリアライズに失敗しました。".
#pragma once

#include <brume/SerializableManager.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

class ControlXmlFile;

class ControlXmlManager : public SerializableManager {
public:
    explicit ControlXmlManager(MANAGER_TYPE type);
    ControlXmlManager(const ControlXmlManager&) = delete;
    ControlXmlManager& operator=(const ControlXmlManager&) = delete;
    ~ControlXmlManager() override;

    // Deletes every file and starts an empty list.
    void reInitialize() override;
    bool serialize() override;
    // BrumeException without the work-area manager.
    bool deserialize() override;
    // Takes the file over; its path becomes the one its document was loaded from.
    virtual bool addControlXmlFile(ControlXmlFile* file, unsigned int objectID, unsigned int mediaNum);
    // Deletes the file of the first entry with both keys.
    virtual bool removeControlXmlFile(unsigned int objectID, unsigned int mediaNum);
    virtual ControlXmlFile* getControlXmlFile(unsigned int objectID);
    virtual ControlXmlFile* getControlXmlFile(unsigned int objectID, unsigned int mediaNum);
    // Deletes every file.
    virtual bool unload();
    // Writes every document read from a management file of the work folder to its cache now and
    // keeps it there (ControlXmlFile::keepOnDisk); the save then leaves them as written. The
    // number of documents kept on disk.
    size_t keepDocumentsOnDisk();

protected:
    virtual bool deleteData();
    virtual bool clearData();
    virtual bool serachCtrlFile(const std::string& folder);
    virtual bool setControlXml(const std::string& cachePath);
    // The number of the "DISKnn" folder directly below the work folder that holds the path;
    // 0 for a path outside such a folder.
    unsigned int getMediaNum(const std::string& path);

private:
    struct Entry {
        ControlXmlFile* file;
        uint32_t objectID;
        uint32_t mediaNum;
    };

    bool searchFolder(const std::string& folder, int depth, bool& restoreFailed);
    std::string workFolder();

    std::list<Entry>* m_entries;
};
