#pragma once

#include "engine/Task.h"

#include <QString>

namespace engine {

// The flows of one owner (a scene controller, a page, a service), held as a member. Destroying
// it ends the owner: its flows never resume user code again (each one throws FlowCancelled at its
// next resumption, and a pending engine::delay resumes at the next frame to let it unwind).
class Flows {
public:
    explicit Flows(QString owner);
    ~Flows();
    Flows(const Flows&) = delete;
    Flows& operator=(const Flows&) = delete;

    // Starts the flow now; it runs synchronously up to its first suspension. An exception that
    // escapes it is written to the debug log ("flow CONTEXT of OWNER failed: WHAT"), except
    // FlowCancelled, which is silent.
    void spawn(QString context, Task<> task);

    bool alive() const { return _owner->alive; }
    const FlowOwnerPtr& owner() const { return _owner; }

private:
    FlowOwnerPtr _owner;
};

} // namespace engine
