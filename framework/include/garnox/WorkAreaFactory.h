// The disk work of a work area (naming, creating, copying, saving, loading and removing its
// folder and files), done for the work-area manager that owns the factory. The disk
// operations are not built yet: they answer false and touch nothing.
#pragma once

#include <list>
#include <string>

class WorkAreaManager;

class WorkAreaFactory {
public:
    explicit WorkAreaFactory(WorkAreaManager* manager);
    virtual ~WorkAreaFactory();

    WorkAreaFactory(const WorkAreaFactory&) = delete;
    WorkAreaFactory& operator=(const WorkAreaFactory&) = delete;

    virtual bool constructWorkArea(std::list<std::string>& controlFiles);
    virtual bool constructWorkAreaFolder(std::list<std::string>& controlFiles);
    virtual bool createWorkAreaFileCopy(unsigned int unused);
    virtual bool createWorkAreaFileList(const std::string& source, std::list<std::string>& controlFiles);
    // Nothing is remembered of a work area yet, so there is nothing to let go of: true.
    virtual bool detachWorkArea();
    virtual bool destroyWorkArea();
    virtual bool serialize();
    virtual bool deserialize();
    virtual bool isValidateFolder(const std::string& folder);

protected:
    WorkAreaManager* getManager() const;

private:
    WorkAreaManager* m_manager;
};
