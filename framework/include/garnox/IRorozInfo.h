// Root of the information objects that answer questions about the file or folder behind one
// delivery object (the target, not owned).
#pragma once

class IRoroz;

class IRorozInfo {
public:
    virtual ~IRorozInfo();

protected:
    explicit IRorozInfo(IRoroz* target);
    IRoroz* getTarget() const;

private:
    IRoroz* m_target;
};
