#pragma once

#include <memory>

// Lets a window or dialog report an event to the frame layer that created it
// without knowing that layer's class. The receiver stores whatever the frame
// will read in its own fields first, then calls Invoke. The receiver owns
// the callback it was handed and frees it once (a std::unique_ptr field).
class CMemberCallback {
public:
    virtual ~CMemberCallback() = default;
    virtual void Invoke() = 0;
};

// The callback of one target class: calls a member function without
// arguments on the target, which outlives every receiver.
template <class TTarget>
class CMemberCallbackFor : public CMemberCallback {
public:
    using Member = void (TTarget::*)();

    CMemberCallbackFor(TTarget* target, Member member) : m_target(target), m_member(member) {}

    void Invoke() override { (m_target->*m_member)(); }

private:
    TTarget* m_target;
    Member m_member;
};

template <class TTarget>
std::unique_ptr<CMemberCallback> MakeMemberCallback(TTarget* target, void (TTarget::*member)())
{
    return std::make_unique<CMemberCallbackFor<TTarget>>(target, member);
}
