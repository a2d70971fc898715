/*
 * Connects the A/I menu and speed keys to their handlers and looks after the A/I dialog's
 * lifetime. The constructor binds the commands while the dialog does not exist yet;
 * CreateLayerDialogs makes it, and its OK and Cancel then come back to this frame.
 */
#include "CAIFrame.h"

#include "CAIDialog.h"
#include "CMemberCallback.h"

namespace {
enum : int {
    ID_SET_ADVANTAGE = 1106,
    ID_ACTIVATE_AI = 1107,
    ID_ACTIVATE_AI_FIRING = 1108,
    ID_ACTIVATE_AI_MOVEMENT = 1109,
    ID_VIEW_DELETE_AI_ORDERS = 1110,
    ID_AI_FASTEST = 1809,
    ID_AI_FASTER = 1810,
    ID_AI_NORMAL_SPEED = 1811,
    ID_AI_SLOWER = 1812,
};
} // namespace

CAIFrame::CAIFrame()
{
    for (int side = 0; side < 2; ++side) {
        for (int kind = 0; kind < 3; ++kind) {
            // Three commands in a row for each side: side 1 with kind 2 is the first id + 5. The
            // lambdas copy side and kind, as the loop variables are gone when a command runs.
            BindCommand(
                frame::ID_AI_SIDE0_MANUAL + 3 * side + kind,
                [this, side, kind] {
                    if (kind == 0)
                        OnSideManual(side);
                    else
                        OnSideAutomatic(side, kind == 2);
                },
                {}, [this, side, kind] { return IsSideControl(side, kind); });
        }
    }
    BindCommand(ID_SET_ADVANTAGE, [this] { OnSetAdvantage(); });
    BindCommand(ID_ACTIVATE_AI, [this] { OnActivateAI(); });
    BindCommand(ID_ACTIVATE_AI_FIRING, [this] { OnActivateAIFiring(); });
    BindCommand(ID_ACTIVATE_AI_MOVEMENT, [this] { OnActivateAIMovement(); });
    BindCommand(ID_VIEW_DELETE_AI_ORDERS, [this] { OnViewDeleteAIOrders(); });
    BindCommand(ID_AI_FASTEST, [this] { ChangeAISpeed(&CAIDialog::OnFastest); });
    BindCommand(ID_AI_FASTER, [this] { ChangeAISpeed(&CAIDialog::OnFaster); });
    BindCommand(ID_AI_NORMAL_SPEED, [this] { ChangeAISpeed(&CAIDialog::OnNormalSpeed); });
    BindCommand(ID_AI_SLOWER, [this] { ChangeAISpeed(&CAIDialog::OnSlower); });
}

// Defined here, where CAIDialog is a whole type that unique_ptr can delete.
CAIFrame::~CAIFrame() = default;

void CAIFrame::CreateLayerDialogs()
{
    CModeFrame::CreateLayerDialogs();
    // Both the Qt parent and the unique_ptr could delete the dialog; deleting it through the
    // pointer first also takes it off the parent's list.
    m_aiDialog = std::make_unique<CAIDialog>(this);
    m_aiDialog->SetCallbacks(MakeMemberCallback(this, &CAIFrame::OnAIDialogOK),
                             MakeMemberCallback(this, &CAIFrame::OnAIDialogCancel));
}

void CAIFrame::DestroyLayerDialogs()
{
    // The reverse of the creation order: this layer's dialog goes before those of the layer below.
    m_aiDialog.reset();
    CModeFrame::DestroyLayerDialogs();
}
