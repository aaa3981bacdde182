// A group of observers updated together. The children are not owned.
#pragma once

#include <fennix/Observer.h>

#include <mutex>
#include <vector>

class ObserverComposite : public Observer {
public:
    ObserverComposite();
    ~ObserverComposite() override;

    // Starts every child; true only when all of them started (true without children).
    bool initUpdate() override;
    // Updates every child; true when at least one did (false without children).
    bool update(CommandParameter* parameter) override;

    // Adds the child and makes this composite its parent.
    virtual bool append(Observer* observer);
    // The child at the index counted from 0; null for an index past the end.
    virtual Observer* indexOf(unsigned int index);
    virtual unsigned int getCount();

    Observer* operator[](unsigned int index);

protected:
    virtual std::vector<Observer*>& getObserverList();

private:
    // Children can be added on the user-interface thread while a worker's request updates them.
    std::vector<Observer*> snapshot();

    std::vector<Observer*> m_observers;
    std::recursive_mutex m_lock;
};
