// Manager 10: one view hierarchy per view type (inspection 0, image 1, search result 2) and
// the active view.
#pragma once

#include <garnox/ViewHierarchy.h>

#include <brume/RorozManager.h>

#include <vector>

class ViewHierarchyManager : public RorozManager {
public:
    explicit ViewHierarchyManager(MANAGER_TYPE type);
    ~ViewHierarchyManager() override;

    // Two managers would own the same hierarchies.
    ViewHierarchyManager(const ViewHierarchyManager&) = delete;
    ViewHierarchyManager& operator=(const ViewHierarchyManager&) = delete;

    // Makes the three empty hierarchies.
    void initialize() override;
    void reInitialize() override;
    // Deletes every hierarchy; the active view type stays.
    virtual void deleteData();
    // Null while no view is active.
    virtual ViewHierarchy* getActiveView();
    // Null for a type that has no hierarchy.
    virtual ViewHierarchy* getView(ViewHierarchy::VIEW_TYPE type);
    // Only a view that holds nodes can become the active one.
    virtual bool setActiveView(ViewHierarchy::VIEW_TYPE type);

protected:
    virtual ViewHierarchy* createViewHierarchy(ViewHierarchy::VIEW_TYPE type);

private:
    std::vector<ViewHierarchy*> m_views;
    int m_activeView;
};
