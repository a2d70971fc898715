/*
 * Checks that a callback held as a plain CMemberCallback calls the chosen member function on the
 * chosen object. The receiver's fields own the callbacks but not their targets. The layers log
 * each call in m_events, so one string shows both the order of the calls and the object they
 * reached.
 */
#include "CMemberCallback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CBaseLayer {
public:
    void OnClick() { m_events += "base click;"; }
    std::string m_events;
};

class CTopLayer : public CBaseLayer {
public:
    void OnDrag() { m_events += "top drag;"; }
};

// A receiver that knows only the callback type.
struct CReceiver {
    std::unique_ptr<CMemberCallback> m_clicked;
    std::unique_ptr<CMemberCallback> m_dragEnded;
};

} // namespace

TEST(CMemberCallback, InvokeCallsTheMemberOnItsOwnTarget)
{
    CTopLayer frame;
    CTopLayer otherFrame;
    CReceiver receiver;
    // Naming CBaseLayer passes the derived frame as a pointer to the base that declares OnClick.
    receiver.m_clicked = MakeMemberCallback<CBaseLayer>(&frame, &CBaseLayer::OnClick);
    receiver.m_dragEnded = MakeMemberCallback(&frame, &CTopLayer::OnDrag);

    receiver.m_dragEnded->Invoke();
    receiver.m_clicked->Invoke();
    receiver.m_clicked->Invoke();
    EXPECT_EQ(frame.m_events, "top drag;base click;base click;");
    EXPECT_EQ(otherFrame.m_events, "");

    // Replacing a field frees the old callback and points at the new target.
    receiver.m_clicked = MakeMemberCallback<CBaseLayer>(&otherFrame, &CBaseLayer::OnClick);
    receiver.m_clicked->Invoke();
    EXPECT_EQ(otherFrame.m_events, "base click;");
    EXPECT_EQ(frame.m_events, "top drag;base click;base click;");
}
