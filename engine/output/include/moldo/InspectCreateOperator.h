// The inspection documents: for every loaded rule pack whose role-3 object is a view builder and
// whose first structure kind is in the delivery tree, that pack's inspection view, built as one
// child item each on a worker thread. Message: "検査資料作成に失敗しました。処理を中止します。"
// (system log) whenever the run fails.
#pragma once

#include <moldo/RootItem.h>

class IRule;
class IThread;
class TreeNode;

class InspectCreateOperator : public RootItem {
public:
    InspectCreateOperator();
    ~InspectCreateOperator() override;
    InspectCreateOperator(const InspectCreateOperator&) = delete;
    InspectCreateOperator& operator=(const InspectCreateOperator&) = delete;

    // The worker's entry: the run, then message 2 or 3; answers the thread's state.
    int createInspect(IThread* thread);

    void step(unsigned long itemNumber) override;
    void resize(int count) override;
    bool update() override;
    void updateEx(unsigned long itemNumber, unsigned long expectTime) override;

protected:
    // BrumeException without the view-hierarchy manager or the rules factory.
    int _createChildren(std::list<IImageReadItem*>& children) override;
    virtual bool createInspectImpl();
    virtual bool actionProcess();
    virtual void rollback();

    // The first node of the rule's first structure kind; null when there is none.
    TreeNode* getSpecNode(IRule* rule);

    IThread* m_pThread = nullptr;
};
